// The old Valencian measures: the unit groups with their sizes and forward chains,
// and the texts that write a quantity as a mixed sum of old units. Plain C++ with
// no toolkit types.
#pragma once
#include "core/extended.h"

#include <string>
#include <vector>

namespace tolvex::valencia {

// Which mixed-unit text a group's text box shows.
enum class Describer { None, Length, Surface, Volume, Weight };

// One unit field of a group.
struct Unit {
    int field;            // "Edit<field>"
    const char* label;
    Extended size;     // one unit in the group's base unit
    int source;           // the field whose value the forward chain starts from; 0 = the base
    Extended factor;   // forward value = source value x factor
};

struct Group {
    const char* name;
    int baseField;
    const char* baseLabel;
    std::vector<Unit> units;   // in the order of their position in the window
    int firstField;            // fields emptied together: Edit<firstField> to Edit<lastField>
    int lastField;
    Describer describer;
    int describedField;        // the unit whose value is described (varas, libras); 0 = none
};

// The seven groups: Longitud, Agrarias, Superficie, Volumen, Peso, Vino, Aceite.
const std::vector<Group>& Groups();

// The group that holds the field, or nullptr.
const Group* GroupOfField(int field);

// The values of every unit of the group for a base value, indexed like `units`.
// Each value is the product of its source value and its factor in extended
// precision, stored as a double. Throws ArithmeticOverflow when a value leaves the
// double range.
std::vector<double> ForwardValues(const Group& group, double base);

// A quantity in the largest old unit of a page written as a mixed sum of old units,
// one unit a line, lines separated by `lineBreak`. Counts are written with
// FormatNumber and the locale's separator.
std::string DescribeLength(double varas, char separator, const std::string& lineBreak = "\r\n");
std::string DescribeSurface(double squareVaras, char separator, const std::string& lineBreak = "\r\n");
std::string DescribeVolume(double cubicVaras, char separator, const std::string& lineBreak = "\r\n");
std::string DescribeWeight(double libras, char separator, const std::string& lineBreak = "\r\n");
std::string Describe(Describer describer, double quantity, char separator, const std::string& lineBreak = "\r\n");

}  // namespace tolvex::valencia
