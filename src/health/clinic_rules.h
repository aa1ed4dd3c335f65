// Clinical laboratory analytes: names in Spanish and English, the conventional
// and SI units and the factor between them (SI value = conventional value x
// factor). Plain C++ with no toolkit.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tolvex::health {

struct Analyte {
    std::string_view spanish;  // column "Componente"
    std::string_view english;  // column "Component"; identifies the analyte
    std::string_view conventionalUnit;
    std::string_view siUnit;
    double factor;
};

inline constexpr size_t kAnalyteCount = 138;

// Stored by English name. Unit texts are shown exactly as stored.
extern const std::array<Analyte, kAnalyteCount> AnalyteTable;

// The two name columns of the list, which are also its sort keys.
enum class NameColumn { Spanish = 0, English = 1 };

// The name of an analyte in a column.
std::string_view NameIn(const Analyte& analyte, NameColumn column);

// The row of the analyte with this English name.
std::optional<size_t> FindAnalyte(std::string_view englishName);

// conventional x factor, rounded to 5 decimals; the product in extended
// precision, narrowed to a double. Throws ArithmeticOverflow beyond the double range.
double ConventionalToSi(double conventional, double factor);
// si / factor (a division), rounded to 5 decimals; as above.
double SiToConventional(double si, double factor);

}  // namespace tolvex::health
