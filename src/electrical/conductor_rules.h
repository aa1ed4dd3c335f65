// The smallest standard copper conductor for a line: the first conductor of the
// table whose unit voltage drop keeps the drop within 2 % of the voltage and
// whose maximum current carries the line's current. Plain C++.
#pragma once

#include <array>

namespace tolvex::electrical {

struct Conductor {
    double section;     // mm²
    double unitDrop;    // V per A per km
    double maxCurrent;  // A
};
extern const std::array<Conductor, 15> ConductorTable;

enum class ConductorOutcome {
    Found,
    ZeroInput,       // the length or the current is zero
    CurrentTooHigh,  // beyond the largest conductor's capacity
    DropTooSmall,    // the allowed drop is below every conductor's unit drop
};

struct ConductorChoice {
    ConductorOutcome outcome = ConductorOutcome::DropTooSmall;
    double section = 0;
};

// `volts` of supply, `metres` of line, `amps` of current.
ConductorChoice ChooseConductor(double volts, double metres, double amps);

}  // namespace tolvex::electrical
