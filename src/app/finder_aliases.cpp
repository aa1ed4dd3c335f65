/*
 * Appends hand-kept names to the catalogue entries of converter fields, in place. A table row
 * finds its entry by the command and by the control name made from its field number.
 */
#include "finder_aliases.h"

#include <map>
#include <string>
#include <utility>

namespace tolvex {

namespace {

// Upper and lower case matter in names: PreferWrittenCase compares them exactly with what was
// typed.
struct Alias {
    const char* command;
    int field;
    std::vector<std::string> names;
};

// The table lives until the program ends, so AddFinderAliases may keep pointers to its rows.
const std::vector<Alias>& Aliases()
{
    static const std::vector<Alias> aliases{
        {"Velocidad1", 1, {"km/h", "kph", "kilómetro por hora"}},
        {"Velocidad1", 2, {"km/s", "kilómetro por segundo"}},
        {"Velocidad1", 3, {"m/s", "metro por segundo"}},
        {"Velocidad1", 6, {"mph", "milla por hora"}},
        {"Velocidad1", 7, {"ft/s", "pie por segundo"}},
        {"Velocidad1", 8, {"kn", "kt"}},
        {"Velocidad1", 9, {"milla por segundo"}},
        {"Unidades1", 1, {"C", "°C", "grado Celsius"}},
        {"Unidades1", 2, {"F", "°F", "grado Fahrenheit"}},
        {"Unidades1", 3, {"R", "°R", "grado Réaumur"}},
        {"Unidades1", 4, {"K", "kelvin"}},
        {"Unidades1", 5, {"°Ra", "grado Rankine"}},
        {"Masa1", 1, {"t"}},
        {"Masa1", 2, {"kg"}},
        {"Masa1", 3, {"g"}},
        {"Masa1", 14, {"libra"}},
        {"Masa1", 15, {"libra troy"}},
        {"Masa1", 16, {"onza troy"}},
        {"Masa1", 17, {"onza", "oz"}},
        {"Masa1", 25, {"mg"}},
    };
    return aliases;
}

}  // namespace

void AddFinderAliases(std::vector<CatalogueEntry>& entries)
{
    std::map<std::pair<std::string, std::string>, const Alias*> byField;
    // Field 17 of Masa1 gets the key Masa1, Edit17. A second row for the same pair would replace
    // the first, so all names of a field belong in one row.
    for (const Alias& a : Aliases()) byField[{a.command, "Edit" + std::to_string(a.field)}] = &a;
    for (CatalogueEntry& e : entries) {
        if (e.kind != EntryKind::UnitField) continue;
        const auto a = byField.find({e.target.command, e.target.control});
        // The names go after those the entry already has, so a second call on the same entries
        // would add them again.
        if (a != byField.end()) e.aliases.insert(e.aliases.end(), a->second->names.begin(), a->second->names.end());
    }
}

}  // namespace tolvex
