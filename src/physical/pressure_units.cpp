#include "pressure_units.h"

#include "core/converter_core.h"
#include "core/extended.h"

namespace tolvex {

namespace {

constexpr Display D5 = Rounded(5);
constexpr Display D6 = Rounded(6);

// Held in extended precision. The metre of water is 98.0665 hPa (at 4 °C), the
// technical atmosphere 980.665 hPa, and one atmosphere 14.695948775513449 psi.
constexpr Extended kAtmPerBar = 1.0L / 1.01325L;
constexpr Extended kAtmPerHectopascal = 1.0L / 1013.25L;
constexpr Extended kAtmPerPascal = 1.0L / 101325.0L;
constexpr Extended kAtmPerMillimetreHg = 1.0L / 760.0L;
constexpr Extended kAtmPerInchHg = 25.4L / 760.0L;
constexpr Extended kMetresOfWaterPerHectopascal = 1.0L / 98.0665L;
constexpr Extended kTechnicalAtmPerHectopascal = 1.0L / 980.665L;
constexpr Extended kInchesPerMillimetre = 1.0L / 25.4L;
constexpr Extended kInchesPerCentimetre = 1.0L / 2540.0L;
constexpr Extended kPsiPerAtm = 14.695948775513449L;
constexpr Extended kAtmPerPsi = 1.0L / kPsiPerAtm;
constexpr Extended kPerSquareInchPerSquareFoot = 1.0L / 144.0L;
constexpr Extended kAtmPerMillimetreHg15 = 1.0L / 762.0L;
constexpr Extended kAtmPerParisInchHg = 1.0L / 28.075L;

}  // namespace

std::vector<UnitPlacement> PressureUnits()
{
    // Number, caption, column, row, colour. The atmosphere, the metric units and
    // the metre of water on the left; the inch, technical and pound units, and the
    // two old mercury columns, on the right.
    return {
        {1, "atmósfera física [atm]", 0, 0},
        {2, "bar", 0, 1},
        {3, "mili bar", 0, 2},
        {4, "pascal (pa)", 0, 3},
        {5, "hecto pascal (hpa)", 0, 4},
        {15, "kilo pascal (kpa)", 0, 5},
        {6, "milímetros de Hg (a 0 C)", 0, 6},
        {7, "metros de agua (a 4 C)", 0, 7},
        {8, "pulgadas de Hg (a 0 C)", 1, 0},
        {9, "pulgadas de agua (a 4 C)", 1, 1},
        {10, "atm métrica (kg/cm²)", 1, 2},
        {11, "libra/pulgada² (psi)", 1, 3},
        {12, "libra/pie²", 1, 4},
        {13, "milímetros de Hg (a 15 C)", 1, 5, colours::teal},
        {14, "pulgada de París de Hg (a 0 C)", 1, 6, colours::teal},
    };
}

LinkNetwork PressureNetwork()
{
    // Every other field converts into the base field (hectopascals and kilopascals
    // into the pascal hub), reading its text while the user types in it.
    const std::vector<Step> field = {{Step::Check}, {Step::ReadIfTyped}, {Step::Links}};
    const auto toAtmospheres = [&field](std::initializer_list<Extended> factors) {
        return FieldHandler{field, {To(1, factors, D5).unless(PropagatingFlag)}};
    };
    return {
        .flags = PressureFlags,
        .handlers = {
            // The base field runs once per update. The pascals left by the previous
            // change, or typed into the pascal field, are its guard's.
            {1, {{{Step::Busy, PropagatingFlag}, {Step::CheckIfTyped}, {Step::ReadIfTyped}, {Step::Guard}, {Step::Links}},
                 {
                     To(2, {1.01325L}, D5),
                     To(3, {1000}, D5).of(2),
                     To(4, {101325}, D6),
                     To(6, {760}, D5),
                     To(7, {1013.25L, kMetresOfWaterPerHectopascal}, D5),
                     To(8, {kInchesPerMillimetre}, D5).of(6),
                     To(9, {100000, kInchesPerCentimetre}, D5).of(7),
                     To(10, {1013.25L, kTechnicalAtmPerHectopascal}, D5),
                     To(11, {kPsiPerAtm}, D5),
                     To(12, {144}, D5).of(11),
                     To(13, {762}, D5),
                     To(14, {28.075L}, D5),
                 }}},

            // The pascal hub is busy only once it has run to its end, so the
            // hectopascal and kilopascal fields may write it again when their
            // rounding shows other digits; it then runs again inside itself, never
            // deeper than PascalHubDepth.
            {4, {{{Step::AtMost, PascalHubDepth},
                  {Step::StopIf, PascalHubFlag},
                  {Step::Check},
                  {Step::ReadIfTyped},
                  {Step::Links},
                  {Step::Set, PascalHubFlag}},
                 {
                     To(1, {kAtmPerPascal}, D5).unless(PropagatingFlag),
                     To(5, {0.01L}, D5).unless(PascalHubFlag),
                     To(15, {0.001L}, D6).unless(PascalHubFlag),
                 }}},
            {5, {field, {To(4, {100}, D5).unless(PascalHubFlag)}}},
            {15, {field, {To(4, {1000}, D6).unless(PascalHubFlag)}}},

            // The bar field checks its text only while it is typed in.
            {2, {{{Step::CheckIfTyped}, {Step::ReadIfTyped}, {Step::Links}},
                 {To(1, {kAtmPerBar}, D5).unless(PropagatingFlag)}}},
            {3, toAtmospheres({kAtmPerHectopascal})},
            {6, toAtmospheres({kAtmPerMillimetreHg})},
            {7, toAtmospheres({kAtmPerHectopascal, 98.0665L})},
            {8, toAtmospheres({kAtmPerInchHg})},
            {9, toAtmospheres({0.0254L, kAtmPerHectopascal, 98.0665L})},
            {10, toAtmospheres({kAtmPerHectopascal, 980.665L})},
            {11, toAtmospheres({kAtmPerPsi})},
            {12, toAtmospheres({kAtmPerPsi, kPerSquareInchPerSquareFoot})},
            {13, toAtmospheres({kAtmPerMillimetreHg15})},
            {14, toAtmospheres({kAtmPerParisInchHg})},
        },
    };
}

}  // namespace tolvex
