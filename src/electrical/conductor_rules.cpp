/*
 * Finds a conductor by walking a table from the thinnest section to the thickest, testing the
 * voltage drop first and the current second.
 */
#include "electrical/conductor_rules.h"
#include "core/extended.h"

namespace tolvex::electrical {

// Keep the sections ascending, with the largest maxCurrent last: the search takes the first match
// and uses back() as the current limit.
const std::array<Conductor, 15> ConductorTable{{
    {1.5, 24.175, 14},
    {2.5, 14.831, 19},
    {4, 9.261, 26},
    {6, 6.216, 31},
    {10, 3.718, 42},
    {16, 2.359, 57},
    {25, 1.516, 71},
    {35, 1.11, 91},
    {50, 0.837, 120},
    {70, 0.598, 161},
    {95, 0.449, 200},
    {120, 0.367, 225},
    {150, 0.309, 245},
    {185, 0.259, 285},
    {240, 0.211, 340},
}};

// For 230 V, 50 m and 20 A the allowed drop is 4.6 V and the unit drop limit 4.6 / (0.05 * 20) =
// 4.6, so the 10 mm² row (3.718, 42 A) is chosen.
ConductorChoice ChooseConductor(double volts, double metres, double amps)
{
    ConductorChoice choice;
    const double allowedDrop = static_cast<double>(static_cast<Extended>(volts) * 2 * 0.01);
    const double km = static_cast<double>(static_cast<Extended>(metres) * 0.001);
    if (km == 0 || amps == 0) {
        choice.outcome = ConductorOutcome::ZeroInput;
        return choice;
    }
    // The largest unit drop allowed; extended precision keeps a tiny product from
    // becoming zero.
    const Extended largestUnitDrop = allowedDrop / (static_cast<Extended>(km) * amps);
    for (const Conductor& c : ConductorTable) {
        if (c.unitDrop > largestUnitDrop) continue;
        if (amps <= c.maxCurrent) {
            choice.outcome = ConductorOutcome::Found;
            choice.section = c.section;
            return choice;
        }
        if (amps > ConductorTable.back().maxCurrent) {
            choice.outcome = ConductorOutcome::CurrentTooHigh;
            return choice;
        }
    }
    choice.outcome = ConductorOutcome::DropTooSmall;
    return choice;
}

}  // namespace tolvex::electrical
