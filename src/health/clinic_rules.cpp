/*
 * Supplies the laboratory analytes as one constant table, with the few functions that work on it:
 * pick a name for a column, find a row by its English name, and convert a value between the two
 * units of a row. The row is the link between them: a lookup gives its index, the index gives the
 * units and the factor, and the factor goes to a conversion. The conversions do not read the
 * table, so they cannot tell whether a factor belongs to the units on display; that pairing is the
 * caller's duty. Nothing here keeps state, so calls may come in any order.
 */
#include "clinic_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

namespace tolvex::health {

// Spanish name, English name, conventional unit, SI unit, factor.
const std::array<Analyte, kAnalyteCount> AnalyteTable = {{
    {"Paracetamol", "Acetaminophen", "µg/mL", "µmol/L", 6.62},  // 0
    {"Ácido acetoacético", "Acetoacetic acid", "mg/dL", "mmol/L", 0.098},  // 1
    {"Acetona", "Acetone", "mg/dL", "mmol/L", 0.172},  // 2
    {"Fosfatasa ácida", "Acid phosphatase", "unidades/L", "U/L", 1},  // 3
    {"Alanina", "Alanine", "mg/dL", "µmol/L", 112.2},  // 4
    {"Alanina-aminotransferasa", "Alanine aminotransferase (ALT)", "unidades/L", "U/L", 1},  // 5
    {"Albúmina", "Albumin", "g/dL", "g/L", 10},  // 6
    {"Alcohol-deshidrogenasa", "Alcohol dehydrogenase", "unidades/L", "U/L", 1},  // 7
    {"Fructosa-bisfosfato-aldolasa", "Aldolase", "unidades/L", "U/L", 1},  // 8
    {"Aldosterona", "Aldosterone", "ng/dL", "nmol/L", 0.0277},  // 9
    {"Fosfatasa alcalina", "Alkaline phosphatase", "unidades/L", "U/L", 1},  // 10
    {"Amoníaco", "Ammonia", "µg/dL", "µmol/L", 0.587},  // 11
    {"Amilasa", "Amylase", "unidades/L", "U/L", 1},  // 12
    {"Androstenodiona", "Androstenedione", "ng/dL", "nmol/L", 0.0349},  // 13
    {"Proangiotensina", "Angiotensin I", "pg/mL", "pmol/L", 0.772},  // 14
    {"Angiotensina", "Angiotensin II", "pg/mL", "pmol/L", 0.957},  // 15
    {"Vasopresina", "Antidiuretic hormone", "pg/mL", "pmol/L", 0.923},  // 16
    {"Antitrombina III", "Antithrombin III", "mg/dL", "mg/L", 10},  // 17
    {"1-antitripsina", "alpha1-Antitrypsin", "mg/dL", "µmol/L", 0.184},  // 18
    {"Apolipoproteína (a)", "Apolipoprotein (a)", "mg/dL", "g/L", 0.01},  // 19
    {"Apolipoproteína B", "Apolipoprotein B", "mg/dL", "g/L", 0.01},  // 20
    {"Arginina", "Arginine", "mg/dL", "µmol/L", 57.4},  // 21
    {"Asparragina", "Asparagine", "mg/dL", "µmol/L", 75.7},  // 22
    {"Aspartato-aminotransferasa", "Aspartate aminotransferase", "unidades/L", "U/L", 1},  // 23
    {"Hidrogenocarbonato  [sust. endógena]", "Bicarbonate", "mEq/L", "mmol/L", 1},  // 24
    {"Bilirrubina", "Bilirubin", "mg/dL", "µmol/L", 17.1},  // 25
    {"Calcitonina", "Calcitonin", "pg/mL", "ng/L", 1},  // 26
    {"Calcio", "Calcium", "mg/dL", "mmol/L", 0.25},  // 27
    {"Dióxido de Carbono", "Carbon dioxide", "mEq/L", "mmoI/L", 1},  // 28
    {"Ferroxidasa", "Ceruloplasmin", "mg/dL", "mg/L", 10},  // 29
    {"Cloruro", "Chloride", "mEq/L", "mmol/L", 1},  // 30
    {"Colesterol", "Cholesterol", "mg/dL", "mmol/L", 0.0259},  // 31
    {"Citrato", "Citrate", "mg/dL", "µmol/L", 52.05},  // 32
    {"Cobre", "Copper", "µg/dL", "µmoI/L", 0.157},  // 33
    {"Coproporfirina (orina)", "Coproporphyrins (urine)", "µg/24 hr", "nmol/d", 1.527},  // 34
    {"Corticotropina [sustancia endógena]", "Corticotropin (ACTH)", "pg/mL", "pmol/L", 0.22},  // 35
    {"Cortisol", "Cortisol", "µg/dL", "nmol/L", 27.59},  // 36
    {"Creatinea", "Creatine", "mg/dL", "µmol/L", 76.26},  // 37
    {"Creatina-cinasa", "Creatine kinase (CK)", "unidades/L", "U/L", 1},  // 38
    {"Creatinina", "Creatinine", "mg/dL", "µmol/L", 88.4},  // 39
    {"Depuración de creatininio", "Creatinine clearance", "mL/min", "mL/s", 0.0167},  // 40
    {"Deshidroepiandrosterona", "Dehydroepiandrosterone (DHEA)", "ng/mL", "nmol/L", 3.47},  // 41
    {"Digoxina", "Digoxin", "ng/mL", "nmol/L", 1.281},  // 42
    {"Adrenalina [sustancia endógena]", "Epinephrine", "pg/mL", "pmol/L", 5.46},  // 43
    {"Eritrosedimentación", "Erythrocyte sedimentation rate", "mm/h", "mm/h", 1},  // 44
    {"Estradiol", "Estradiol", "pg/mL", "pmol/L", 3.671},  // 45
    {"Etanol", "Ethanol (ethyl alcohol)", "mg/dL", "mmol/L", 0.217},  // 46
    {"Ferritina", "Ferritin", "ng/mL", "pmol/L", 2.247},  // 47
    {"Fibrinógeno", "Fibrinogen", "mg/dL", "µmol/L", 0.0294},  // 48
    {"Folato", "Folate", "ng/mL", "nmol/L", 2.266},  // 49
    {"Folitropina", "Follicle-stimulating hormone", "mIU/mL", "IU/L", 1},  // 50
    {"Fructosa", "Fructose", "mg/dL", "µmol/L", 55.5},  // 51
    {"Galactosa", "Galactose", "mg/dL", "µmol/L", 55.506},  // 52
    {"Glucagón", "Glucagon", "pg/mL", "ng/L", 1},  // 53
    {"Glucosa", "Glucose", "mg/dL", "mmol/L", 0.0555},  // 54
    {"Glutamina", "Glutamine", "mg/dL", "µmol/L", 68.42},  // 55
    {"Glicohemoglobina", "Glycated hemoglobin", "% del total de hemoglobina", "propoción del total de hemoglobina", 0.01},  // 56
    {"Glicina", "Glycine", "mg/dL", "µmol/L", 133.3},  // 57
    {"Hepatoglobina", "Haptoglobin", "mg/dL", "µmol/L", 0.1},  // 58
    {"Hemoglobina (concentración de masa)", "Hemoglobin (mass concentration)", "g/dL", "mmol/L", 0.6206},  // 59
    {"Colesterol de HDL", "High-density lipoprotein cholesterol (HDL-C)", "mg/dL", "mmol/L", 0.0259},  // 60
    {"Histidina", "Histidine", "mg/dL", "µmol/L", 64.45},  // 61
    {"Coriogonadotropina [sustancia endógena]", "Human chorionic gonadotropin (HCG)", "mlU/mL", "IU/L", 1},  // 62
    {"Ácido 2-hidroxibutírico", "Hydroxybutyric acid", "mg/dL", "µmol/L", 96.05},  // 63
    {"Hidroxiprolina", "Hydroxyproline", "mg/dL", "µmol/L", 76.3},  // 64
    {"Inmunoglobulina A", "Immunoglobulin A (IgA)", "mg/dL", "g/L", 0.01},  // 65
    {"Inmunoglobulina D", "Immunoglobulin D (IgD)", "mg/dL", "mg/L", 10},  // 66
    {"Inmunoglobulina E", "Immunoglobulin E (IgE)", "mg/dL", "mg/L", 10},  // 67
    {"Inmunoglobulina G", "Immunoglobulin G (IgG)", "mg/dL", "g/L", 0.01},  // 68
    {"Inmunoglobulina M", "Immunoglobulin M (IgM)", "mg/dL", "g/L", 0.01},  // 69
    {"Insulina", "Insulin", "µIU/mL", "pmol/L", 6.945},  // 70
    {"Hierro", "Iron", "µg/dL", "µmol/L", 0.179},  // 71
    {"Lactato [Ácido láctico más ion lactato]", "Lactate (lactic acid)", "mg/dL", "mmol/L", 0.111},  // 72
    {"Lactato-deshidrogenasa", "Lactate dehydrogenase", "unidades/L", "U/L", 1},  // 73
    {"Plomo", "Lead", "µg/dL", "µmol/L", 0.0483},  // 74
    {"Leucina", "Leucine", "mg/dL", "µmol/L", 76.237},  // 75
    {"Triacilglicerol-lipasa", "Lipase", "unidades/L", "U/L", 1},  // 76
    {"Lípidos", "Lipids (total)", "mg/dL", "g/L", 0.01},  // 77
    {"Lipoproteína (a)", "Lipoprotein (a)", "mg/dL", "µmol/L", 0.0357},  // 78
    {"Litio", "Lithium", "mEq/L", "mmol/L", 1},  // 79
    {"Colesterol de LDL", "Low-density lipoprotein cholesterol (LDL-C)", "mg/dL", "mmol/L", 0.0259},  // 80
    {"Lutropina", "Luteinizing hormone", "IU/L", "lU/L", 1},  // 81
    {"Lisina", "Lysine", "mg/dL", "µmol/L", 68.5},  // 82
    {"Magnesio", "Magnesium", "mg/dL", "mmol/L", 0.411},  // 83
    {"Metanol", "Methanol", "mg/L", "mmol/L", 0.0312},  // 84
    {"Metahemoglobina", "Methemoglobin", "% del total de hemoglobina", "proporción del total de hemoglobina", 0.01},  // 85
    {"Metionina", "Methionine", "mg/dL", "µmol/L", 67.02},  // 86
    {"Mioglobina", "Myoglobin", "µg/L", "nmol/L", 0.0571},  // 87
    {"Noradrenalina [sustancia endógena]", "Norepinephrine", "pg/mL", "nmol/L", 0.00591},  // 88
    {"Ornitina", "Ornithine", "mg/dL", "µmol/L", 75.67},  // 89
    {"Osmolalidad", "Osmolality", "mOsm/kg", "mmoI/kg", 1},  // 90
    {"Osteocalcina", "Osteocalcin", "µg/L", "nmol/L", 0.171},  // 91
    {"Oxalato [ácido oxálico más ion oxalato]", "Oxalate", "mg/L", "µmol/L", 11.1},  // 92
    {"Paratirina", "Parathyroid hormone", "pg/mL", "ng/L", 1},  // 93
    {"Fenobarbital", "Phenobarbital", "mg/L", "µmol/L", 4.31},  // 94
    {"Fenilalanina", "Phenylalanine", "mg/dL", "µmol/L", 60.54},  // 95
    {"Fenitoína", "Phenytoin", "µg/mL", "µmoI/L", 3.96},  // 96
    {"Fósforo", "Phosphorus", "mg/dL", "mmol/L", 0.323},  // 97
    {"Potasio", "Potassium", "mEq/L", "mmoI/L", 1},  // 98
    {"Progesterona", "Progesterone", "ng/mL", "nmol/L", 3.18},  // 99
    {"Prolactina", "Prolactin", "µg/L", "pmol/L", 43.478},  // 100
    {"Prolina", "Proline", "mg/dL", "µmol/L", 86.86},  // 101
    {"Proteína, total", "Protein, total", "g/dL", "g/L", 10},  // 102
    {"Protrombina", "Prothrombin", "g/L", "µmol/L ", 13.889},  // 103
    {"Protoporfirina", "Protoporphyrin, erythrocyte", "µg/dL", "µmol/L", 0.01777},  // 104
    {"Piruvato", "Pyruvate", "mg/dL", "µmoI/L", 113.6},  // 105
    {"Quinidina", "Quinidine", "µg/mL", "µmol/L", 3.08},  // 106
    {"Recuento de células rojas", "Red blood cell count", "10^6/µL", "10^12/L", 1},  // 107
    {"Renina", "Renin", "pg/mL", "pmol/L", 0.0237},  // 108
    {"Recuento de Reticulocitos", "Reticulocyte count", "% de RBCs", "proporción de 1.0", 0.01},  // 109
    {"Salicilato [ácido salicílico más ion salicilato]", "Salicylate", "mg/L", "mmol/L", 0.00724},  // 110
    {"Serina", "Serine", "mg/dL", "µmol/L", 95.2},  // 111
    {"Sodio", "Sodium", "mEq/L", "mmol/L", 1},  // 112
    {"Somatomedina-C", "Somatomedin-C (insulinlike growth factor)", "ng/mL", "nmol/L", 0.131},  // 113
    {"Somatostatina", "Somatostatin", "pg/mL", "pmol/L", 0.611},  // 114
    {"Testosterona", "Testosterone", "ng/dL", "nmol/L", 0.0347},  // 115
    {"Teofilina", "Theophylline", "µg/mL", "µmol/L", 5.55},  // 116
    {"Treonina", "Threonine", "mg/dL", "µmol/L", 83.95},  // 117
    {"Tirotropina", "Thyrotropin (TSH)", "mIU/L", "mIU/L", 1},  // 118
    {"Tiroxina libre (T4)", "Thyroxine, free (T4)", "ng/dL", "pmol/L", 12.87},  // 119
    {"Tiroxina total (T4)", "Thyroxine, total (T4)", "µg/dL", "nmol/L", 12.87},  // 120
    {"Transferrina", "Transferrin", "mg/dL", "g/L", 0.01},  // 121
    {"Triiodotironina libre (T3)", "Triiodothyronine, free (T3)", "pg/dL", "pmol/L", 0.0154},  // 122
    {"Triiodotironina total (T3)", "Triiodothyronine, Total (T3)", "ng/dL", "nmol/L", 0.0154},  // 123
    {"troponina T", "Troponin T (cardiac)", "ng/mL", "µg/L", 1},  // 124
    {"Triptófano", "Tryptophan", "mg/dL", "µmol/L", 48.97},  // 125
    {"Tirosina", "Tyrosine", "mg/dL", "µmol/L", 55.19},  // 126
    {"Concentración de urea", "Urea nitrogen", "mg/dL", "mmol/L", 0.357},  // 127
    {"Ácido úrico", "Uric acid", "mg/dL", "µmol/L", 59.48},  // 128
    {"Valina", "Valine", "mg/dL", "µmol/L", 85.5},  // 129
    {"Vitamina A (retinol)", "Vitamin A (retinol)", "µg/dL", "µmoI/L", 0.0349},  // 130
    {"Vitamina B6 (piridoxina)", "Vitamin B6 (pyridoxine)", "ng/mL", "nmol/L", 4.046},  // 131
    {"Vitamina B12 (cianocobalamina)", "Vitamin B12 (cyanocobalamin)", "pg/mL", "pmol/L", 0.738},  // 132
    {"Vitamina C (ácido ascórbico)", "Vitamin C (ascorbic acid)", "mg/dL", "µmol/L", 56.78},  // 133
    {"Vitamina E (tocoferol)", "Vitamin E", "mg/dL", "µmoI/L", 23.22},  // 134
    {"Vitamina K", "Vitamin K", "ng/mL", "nmol/L", 2.22},  // 135
    {"Recuento de células blancas", "White blood cell count", "10^3/µL", "10^9/L", 1},  // 136
    {"Zinc", "Zinc", "µg/dL", "µmol/L", 0.153},  // 137
}};

// The returned view copies no text. For a row of AnalyteTable it points into a string literal and
// stays valid for the whole run; for an Analyte built elsewhere it lasts only as long as the text
// behind that object's fields. For row 54, Spanish gives "Glucosa" and English gives "Glucose".
std::string_view NameIn(const Analyte& analyte, NameColumn column)
{
    // Only Spanish is tested for, so a value added to NameColumn would read the English name until
    // it got a case here.
    return column == NameColumn::Spanish ? analyte.spanish : analyte.english;
}

// Walks the rows from the top and returns the index of the one whose English name equals the
// argument byte for byte. "Glucose" gives 54, while "glucose" and the Spanish "Glucosa" give
// nothing, as does an empty argument, since no row has an empty English name. The finder entries
// in register.cpp carry the same English text as their target item, so an edit to a name here
// changes the key on that side too.
std::optional<size_t> FindAnalyte(std::string_view englishName)
{
    // A plain scan is needed because the rows are not in byte order: "alpha1-Antitrypsin" sits at
    // row 18, between "Antithrombin III" and "Apolipoprotein (a)", though a lower-case letter
    // sorts after every capital. A binary search would miss rows. With 138 rows the scan stays
    // short.
    for (size_t i = 0; i < AnalyteTable.size(); ++i) {
        // The first match ends the search. The English names in the table are all different and
        // must stay so: a second row with the same name could not be reached through this lookup,
        // nor could its units and factor.
        if (AnalyteTable[i].english == englishName) return i;
    }
    // Row 0 is a real analyte (Acetaminophen), so a miss cannot be reported as 0. Callers must
    // check that the optional holds a value before they index the table with it.
    return std::nullopt;
}

// With glucose, factor 0.0555, 90 mg/dL gives 90 x 0.0555 = 4.995 mmol/L, which five decimals hold
// in full. Small results lose digits: 0.001 pg/mL of renin, factor 0.0237, is 0.0000237 and comes
// out as 0.00002.
double ConventionalToSi(double conventional, double factor)
{
    // The cast comes before the multiplication so that the product itself is taken in Extended;
    // casting the result afterwards would keep the rounding of a double product. Narrowing comes
    // next and decimal rounding last, so the range check sees the unrounded product. With 1e308
    // and a factor of 133.3 the product is about 1.3e310, more than a double can hold, and that is
    // the case that ends in ArithmeticOverflow.
    return RoundToDecimals(NarrowChecked(static_cast<Extended>(conventional) * factor), 5);
}

// Undoes ConventionalToSi only up to the rounding. For glucose, 5 / 0.0555 gives 90.09009. The
// renin result of 0.00002 pmol/L comes back as 0.00002 / 0.0237 = 0.00084 and not as the 0.001 it
// came from, so feeding a rounded result back can drift from the value first typed.
double SiToConventional(double si, double factor)
{
    // The factor must not be 0, and no check is made here; the factors in the table are all above
    // 0, the smallest being 0.00591 for norepinephrine. A factor below 1 enlarges the value, so
    // the double range can be exceeded in this direction too: 1e307 / 0.00591 is about 1.7e309.
    return RoundToDecimals(NarrowChecked(static_cast<Extended>(si) / factor), 5);
}

}  // namespace tolvex::health
