/*
 * Builds the setup that drives the prefixes window: captions, grid places and conversion
 * functions, all held as data. Each prefix goes through prefixUnit, which turns a pair of factors
 * into two lambdas, one towards the plain unit and one back. A typed value reaches the other
 * prefixes by way of the plain unit, so no prefix needs to know another one.
 */
#include "prefix_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// The plain unit is numbered after the twenty prefixes; its table entry and the tab order both use
// this constant and must agree.
constexpr int kUnit = 21;

// A prefix by its power of ten: each way is a multiplication by a power of ten
// held in extended precision, never a division, so that small submultiples keep
// their digits.
StandardUnit prefixUnit(int number, const char* caption, int column, int row, Extended toUnit,
                        Extended fromUnit)
{
    // The factors are captured by value, so the lambdas outlive this call. For kilo, 5 becomes 5 ×
    // 1000 = 5000 plain units, and 5000 × 0.001 gives 5 back. The two factors must stay
    // reciprocal.
    return {.place = {.number = number, .caption = QString::fromUtf8(caption), .column = column, .row = row},
            .fromBase = [fromUnit](const StoredValues& s) { return s.b() * fromUnit; },
            .toBase = [toUnit](double v) { return v * toUnit; },
            .display = Plain,
            .baseDisplay = Plain};
}

}  // namespace

StandardConverterSetup PrefixUnits()
{
    StandardConverterSetup s;
    s.caption = QStringLiteral("Prefijos");
    // The first entry is the base itself and has no fromBase. The L suffix on the factors matters:
    // without it 1e-24 would be rounded to a double before being widened.
    s.units = {
        {.place = {.number = kUnit, .caption = QStringLiteral("unidad"), .column = 0, .row = 10,
                   .colour = colours::blue},
         .toBase = [](double v) { return static_cast<Extended>(v); },
         .display = Plain, .baseDisplay = Plain},
        prefixUnit(1, "yotta [Y]", 0, 0, 1e24L, 1e-24L),
        prefixUnit(2, "zetta [Z]", 0, 1, 1e21L, 1e-21L),
        prefixUnit(3, "exa [E]", 0, 2, 1e18L, 1e-18L),
        prefixUnit(4, "peta [P]", 0, 3, 1e15L, 1e-15L),
        prefixUnit(5, "tera [T]", 0, 4, 1e12L, 1e-12L),
        prefixUnit(6, "giga [G]", 0, 5, 1e9L, 1e-9L),
        prefixUnit(7, "mega [M]", 0, 6, 1e6L, 1e-6L),
        prefixUnit(8, "kilo [k]", 0, 7, 1000.0L, 0.001L),
        prefixUnit(9, "hecto [h]", 0, 8, 100.0L, 0.01L),
        prefixUnit(10, "deca [da]", 0, 9, 10.0L, 0.1L),
        prefixUnit(11, "deci [d]", 1, 0, 0.1L, 10.0L),
        prefixUnit(12, "centi [c]", 1, 1, 0.01L, 100.0L),
        prefixUnit(13, "mili [m]", 1, 2, 0.001L, 1000.0L),
        prefixUnit(14, "micro [µ]", 1, 3, 1e-6L, 1e6L),
        prefixUnit(15, "nano [n]", 1, 4, 1e-9L, 1e9L),
        prefixUnit(16, "pico [p]", 1, 5, 1e-12L, 1e12L),
        prefixUnit(17, "femto [f]", 1, 6, 1e-15L, 1e15L),
        prefixUnit(18, "atto [a]", 1, 7, 1e-18L, 1e18L),
        prefixUnit(19, "zepto [z]", 1, 8, 1e-21L, 1e21L),
        prefixUnit(20, "yocto [y]", 1, 9, 1e-24L, 1e24L),
    };
    s.overflowGuard = false;  // this window has a limit of its own
    s.clientSize = QSize(536, 400);
    // Follows the grid down the left column, then the right, with the plain unit after yocto.
    s.tabOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, kUnit, 0};
    s.keyPressActivates = true;
    s.clearKeepsParseFailed = true;
    return s;
}

}  // namespace tolvex
