// The old measures of the eight Andalusian provinces: the size of every old unit
// in each province, the eleven converter sets that show them, the number formats of
// their cells and the keystroke filter of their fields and grids. Plain C++ with no
// toolkit types.
#pragma once
#include "core/extended.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tolvex::andalucia {

inline constexpr int kProvinceCount = 8;
// "Almería", "Cádiz", "Córdoba", "Granada", "Huelva", "Jaén", "Málaga", "Sevilla".
const std::array<const char*, kProvinceCount>& Provinces();
enum Province { Almeria, Cadiz, Cordoba, Granada, Huelva, Jaen, Malaga, Sevilla };

// Where a set stands in the window.
enum class Page { LengthWeightCapacity, SurfaceVolume, Length, Weight, Wines, Grain, Oil, Land };

struct BaseField {
    int field;               // "Edit<field>"
    const char* caption;
    const char* initialText;
    Extended factor;      // one unit of this field in the set's base unit
};

struct Column {
    const char* name;
    int decimals;            // decimals of the cell after an edit
    int pageDecimals;        // decimals of the cell when its page is filled
    std::array<double, kProvinceCount> sizes;  // one unit in the base unit; 0 where undefined
};

struct Set {
    int number;                     // 1 to 11; the grid is "StringGrid<number>"
    Page page;
    std::vector<BaseField> bases;   // the first holds the base unit
    bool nameColumn;                // the grid shows the province names
    const char* gridName;           // accessible name of the grid
    std::vector<Column> columns;
};

// The eleven sets, by number (index 0 is set 1).
const std::vector<Set>& Sets();
const Set& SetNumber(int number);
// The set whose base fields include "Edit<field>", or nullptr.
const Set* SetOfField(int field);

inline bool Defined(const Column& c, int province) { return c.sizes[static_cast<size_t>(province)] != 0.0; }

// One digit, the separator, `digits` digits, "E", the exponent's sign and at least
// two exponent digits: E4 of 1234567 is "1.2346E+06".
std::string FormatExponent(double x, int digits, char separator);
inline std::string FormatE4(double x, char separator) { return FormatExponent(x, 4, separator); }
inline std::string FormatE6(double x, char separator) { return FormatExponent(x, 6, separator); }

// How many units of a cell make up `base`: E4 above a million, otherwise rounded to
// the given decimals (the league of the first set turns to E4 above 1e5).
std::string CellText(double base, double size, int decimals, char separator, double e4Above = 1e6);
// The text of cell (`province`, `column`) of a set whose base is `base`: CellText
// with the set's own threshold for E4.
std::string SetCellText(const Set& set, int column, int province, double base, char separator);
// The value of a filled page: one base unit.
std::string PageCellText(const Column& column, int province, char separator);
// The base field written after a cell edit: sets 1 to 5 show FormatNumber up to
// 1e8 and E6 above; sets 6 to 11 show FormatNumber for 0 and from above 0.0001 to
// 1e8, otherwise E6 (so negative values too).
std::string BaseTextFromCell(int set, double base, char separator);
// A linked base field or a rewritten base field: E4 above a million, otherwise
// rounded to six decimals.
std::string LinkedText(double value, char separator);

// The set's base (in its first base field's unit) of a number typed into a cell
// of province `province`, and of a number typed into a base field; the number a
// linked base field shows of a base. Each product in extended precision, narrowed
// to a double: ArithmeticOverflow beyond the double range.
double BaseFromCell(double typed, const Column& column, int province);
double BaseFromField(double typed, const BaseField& field);
double FieldFromBase(double base, const BaseField& field);

// What the window says of a number typed into a cell whose unit the province does
// not define (UTF-8), and of a number beyond the limit in the cells of sets 9 to 11.
std::string UndefinedUnitText(int set, int province);
extern const char kBeyondLimitText[];

// The keystroke filter of the grids and of the base fields other than the first
// metre field. `text` is the whole text of the field or cell (not the caret or the
// selection). Returns the character to insert, or 0 to drop the key.
char16_t GridKeyFilter(char16_t key, std::string_view text, char separator);

// The help text of the land measures page, lines separated by "\n".
const char* LandHelpText();

}  // namespace tolvex::andalucia
