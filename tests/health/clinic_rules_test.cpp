/*
 * Checks the analyte table, the lookup by English name and the conversion arithmetic behind the
 * clinic window. A name leads through FindAnalyte to a row index, the row supplies the factor, and
 * the factor goes to ConventionalToSi or SiToConventional. The expected results are already
 * rounded, and a result that does not fit a double must end in an exception.
 */
#include "health/clinic_rules.h"

#include "core/number_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tolvex::health {
namespace {

const Analyte& analyte(std::string_view english)
{
    const std::optional<size_t> row = FindAnalyte(english);
    // An exception is used because the function must return a reference; googletest reports it as
    // a failure of the running test. The reference points into the table, so it stays valid after
    // the call.
    if (!row) throw std::runtime_error("no analyte " + std::string(english));
    return AnalyteTable[*row];
}

TEST(AnalyteTable, EveryAnalyteIsFoundByItsEnglishNameAndNamesAreUnique)
{
    std::set<std::string_view> spanish;
    for (size_t i = 0; i < AnalyteTable.size(); ++i) {
        const Analyte& a = AnalyteTable[i];
        // Comparing with i also proves that English names are unique: of two rows sharing a name,
        // the lookup could return only one index and the other row would fail.
        EXPECT_EQ(FindAnalyte(a.english), i) << a.english;
        EXPECT_TRUE(spanish.insert(a.spanish).second) << a.spanish;
        // Converting from SI divides by the factor, so zero is excluded.
        EXPECT_GT(a.factor, 0) << a.english;
        EXPECT_EQ(NameIn(a, NameColumn::Spanish), a.spanish);
        EXPECT_EQ(NameIn(a, NameColumn::English), a.english);
    }
    // The lookup is exact and knows English names only: a Spanish name, a different case and an
    // empty text find nothing.
    EXPECT_FALSE(FindAnalyte("Glucosa"));
    EXPECT_FALSE(FindAnalyte("glucose"));
    EXPECT_FALSE(FindAnalyte(""));
}

TEST(AnalyteTable, NamesAndUnitsAreKeptAsWritten)
{
    struct Row {
        const char* english;
        const char* spanish;
        const char* conventionalUnit;
        const char* siUnit;
        double factor;
    };
    // Every character counts in these comparisons, down to the trailing blank in the SI unit of
    // Prothrombin and the double blank in the Spanish name of Bicarbonate, so tidying the table
    // would break them.
    const Row rows[] = {
        {"Acetaminophen", "Paracetamol", "µg/mL", "µmol/L", 6.62},
        {"alpha1-Antitrypsin", "1-antitripsina", "mg/dL", "µmol/L", 0.184},
        {"Bicarbonate", "Hidrogenocarbonato  [sust. endógena]", "mEq/L", "mmol/L", 1},
        {"Carbon dioxide", "Dióxido de Carbono", "mEq/L", "mmoI/L", 1},
        {"Copper", "Cobre", "µg/dL", "µmoI/L", 0.157},
        {"Creatine", "Creatinea", "mg/dL", "µmol/L", 76.26},
        {"Creatinine clearance", "Depuración de creatininio", "mL/min", "mL/s", 0.0167},
        {"Glycated hemoglobin", "Glicohemoglobina", "% del total de hemoglobina", "propoción del total de hemoglobina",
         0.01},
        {"Methemoglobin", "Metahemoglobina", "% del total de hemoglobina", "proporción del total de hemoglobina", 0.01},
        {"Haptoglobin", "Hepatoglobina", "mg/dL", "µmol/L", 0.1},
        {"Human chorionic gonadotropin (HCG)", "Coriogonadotropina [sustancia endógena]", "mlU/mL", "IU/L", 1},
        {"Luteinizing hormone", "Lutropina", "IU/L", "lU/L", 1},
        {"Osmolality", "Osmolalidad", "mOsm/kg", "mmoI/kg", 1},
        {"Prothrombin", "Protrombina", "g/L", "µmol/L ", 13.889},
        {"Somatomedin-C (insulinlike growth factor)", "Somatomedina-C", "ng/mL", "nmol/L", 0.131},
        {"Somatostatin", "Somatostatina", "pg/mL", "pmol/L", 0.611},
        {"Troponin T (cardiac)", "troponina T", "ng/mL", "µg/L", 1},
        {"Zinc", "Zinc", "µg/dL", "µmol/L", 0.153},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        const Analyte& a = analyte(r.english);
        EXPECT_EQ(a.spanish, r.spanish);
        EXPECT_EQ(a.conventionalUnit, r.conventionalUnit);
        EXPECT_EQ(a.siUnit, r.siUnit);
        EXPECT_EQ(a.factor, r.factor);
    }
    EXPECT_EQ(AnalyteTable.front().english, "Acetaminophen");
    EXPECT_EQ(AnalyteTable.back().english, "Zinc");
}

TEST(ClinicConversion, BothDirectionsRoundedToFiveDecimals)
{
    struct Row {
        const char* english;
        double conventional;
        double si;
        bool fromSi;  // the SI value is the one typed
    };
    // SI is the conventional value times the factor: Glucose has 0.0555, so 100 gives 5.55 and,
    // divided again, 100. Each row gives both values, and fromSi says which is the input and which
    // the expected result.
    const Row rows[] = {
        {"Glucose", 100, 5.55, false},
        {"Glucose", 100, 5.55, true},
        {"Creatinine", 1, 88.4, false},
        {"Creatinine", 1, 88.4, true},
        {"Sodium", 140, 140, false},
        {"Sodium", 137.5, 137.5, true},
        {"Cholesterol", 200, 5.18, false},
        {"Cholesterol", 38.61004, 1, true},  // 38.6100386...
        {"Norepinephrine", 1, 0.00591, false},
        {"Norepinephrine", 169.20474, 1, true},  // 169.2047377...
        {"Norepinephrine", 0.5, 0.00296, false},  // 0.002955: the half goes up
        {"Thyroxine, free (T4)", 1.2, 15.444, false},
        {"Glycated hemoglobin", 6.5, 0.065, false},
        {"Glucose", -100, -5.55, false},
        {"Glucose", 0, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.english) + (r.fromSi ? " from SI " : " from conventional ") +
                     std::to_string(r.fromSi ? r.si : r.conventional));
        const double factor = analyte(r.english).factor;
        if (r.fromSi) EXPECT_EQ(SiToConventional(r.si, factor), r.conventional);
        else EXPECT_EQ(ConventionalToSi(r.conventional, factor), r.si);
    }
}

TEST(ClinicConversion, ResultsBeyondTheDoubleRangeFail)
{
    // 1e308 times 88.4 and 1e307 divided by 0.00591 both pass the double limit of about 1.8e308.
    // The limit holds for negative results too.
    EXPECT_THROW(ConventionalToSi(1e308, analyte("Creatinine").factor), ArithmeticOverflow);
    EXPECT_THROW(SiToConventional(1e307, analyte("Norepinephrine").factor), ArithmeticOverflow);
    EXPECT_THROW(ConventionalToSi(-1e308, analyte("Glycine").factor), ArithmeticOverflow);
    // A large value that fits, even times 100000, must not throw. The comparison allows a few
    // units in the last place.
    EXPECT_DOUBLE_EQ(ConventionalToSi(1e300, 1), 1e300);
}

}  // namespace
}  // namespace tolvex::health
