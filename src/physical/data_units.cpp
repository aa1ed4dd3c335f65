/*
 * Describes the data window as one setup value: its units with their conversion functions, the tab
 * order, the size and the texts. The bit is the base, and every other unit has one function from
 * bits and one back to bits, so a conversion between two units goes through the bit value. For
 * example, 2 Bytes give 2 * 8 = 16 bits, and 16 * 0.0625 gives 1 word.
 */
#include "data_units.h"

#include <cmath>
#include <map>

namespace tolvex {

namespace {

struct DataUnit {
    int number;
    const char* caption;
    int column;
    int row;
    long double bits;  // bits in one unit
};

}  // namespace

SharedHandlerSetup DataUnits()
{
    const DataUnit table[] = {
        // The bit and its groupings.
        {9, "bit (b)", 0, 0, 1.0L},
        {10, "nibble (nb)", 0, 1, 4.0L},
        {11, "Byte (B)", 0, 2, 8.0L},
        {12, "word (w)", 0, 3, 16.0L},
        {13, "double word (dword)", 0, 4, 32.0L},
        {14, "block (blk)", 0, 5, 4096.0L},
        // Multiples by powers of 1024.
        {15, "kilobit (Kb)", 1, 0, std::ldexp(1.0L, 10)},
        {16, "kiloByte (kB)", 1, 1, std::ldexp(1.0L, 13)},
        {17, "megabit (Mb)", 1, 2, std::ldexp(1.0L, 20)},
        {18, "megaByte (MB)", 1, 3, std::ldexp(1.0L, 23)},
        {19, "gigabit (Gb)", 1, 4, std::ldexp(1.0L, 30)},
        {20, "gigaByte (GB)", 1, 5, std::ldexp(1.0L, 33)},
        {21, "terabit (Tb)", 1, 6, std::ldexp(1.0L, 40)},
        {22, "teraByte (TB)", 1, 7, std::ldexp(1.0L, 43)},
        // Decimal multiples.
        {1, "kilobit (kb)", 2, 0, 1000.0L},
        {2, "kiloByte (kB)", 2, 1, 8000.0L},
        {3, "megabit (Mb)", 2, 2, 1000000.0L},
        {4, "megaByte (MB)", 2, 3, 8000000.0L},
        {5, "gigabit (Gb)", 2, 4, 1e9L},
        {6, "gigaByte (GB)", 2, 5, 8e9L},
        {7, "terabit (Tb)", 2, 6, 1e12L},
        {8, "teraByte (TB)", 2, 7, 8e12L},
    };
    // Units to bits by the table; bits to units by these factors, as the program has them.
    const std::map<int, long double> perBit{
        {10, 0.25L}, {11, 0.125L}, {12, 0.0625L}, {13, 0.03125L}, {14, std::ldexp(1.0L, -12)},
        {15, std::ldexp(1.0L, -10)}, {16, std::ldexp(1.0L, -13)}, {17, std::ldexp(1.0L, -20)},
        {18, std::ldexp(1.0L, -23)}, {19, std::ldexp(1.0L, -30)}, {20, std::ldexp(1.0L, -33)},
        {21, std::ldexp(1.0L, -40)}, {22, std::ldexp(1.0L, -43)}, {1, 0.001L}, {2, 0.000125L}, {3, 0.000001L},
        {4, 1.25e-7L}, {5, 1e-9L}, {6, 1.25e-10L}, {7, 1e-12L}, {8, 1.25e-13L},
    };

    SharedHandlerSetup setup;
    setup.title = QStringLiteral(" Datos");
    setup.clientSize = QSize(762, 355);
    // This number has to stay that of the bit row, which the loop below also tests for by its
    // literal 9.
    setup.base = 9;
    setup.reading = SharedHandlerSetup::Reading::ChangedFieldByTabPosition;
    setup.largestTyped = 1.5e287;
    setup.tooLargeThanks = QStringLiteral("Graciasss.");
    setup.frames = {{2, QStringLiteral(" SI "), QStringLiteral("Sistema Internacional")}};
    for (const DataUnit& d : table) {
        SharedUnit u{
            .place = {.number = d.number, .caption = QString::fromUtf8(d.caption), .column = d.column, .row = d.row}};
        // The bit has no entry in perBit, so at() would throw std::out_of_range for it. A new unit
        // needs both a table row and a perBit factor, or building the setup throws.
        if (d.number != 9) {
            const long double toUnit = perBit.at(d.number);
            const long double toBits = d.bits;
            // Both factors are captured by value because these functions outlive the local tables.
            u.fromBase = [toUnit](const StoredValues& s) { return s.b() * toUnit; };
            u.toBase = [toBits](long double v) { return v * toBits; };
        }
        // Seven captions appear in both columns, and the two kilobits differ only in
        // case: their accessible names say which column they belong to.
        if (d.column == 1) u.accessibleName = u.place.caption + QStringLiteral(", potencias de 1024");
        if (d.column == 2) u.accessibleName = u.place.caption + QStringLiteral(", SI, potencias de 1000");
        setup.units.push_back(u);
        // Tabbing follows the table rows, not the numbers: 9 to 22 first, then 1 to 8.
        setup.tabOrder.push_back(d.number);
    }
    return setup;
}

}  // namespace tolvex
