#include "weight_units.h"

#include "core/converter_core.h"
#include "core/extended.h"

namespace tolvex {

namespace {

constexpr Display D6 = Rounded(6);
constexpr Display D7 = Rounded(7);

// A kilogram weighs 9.80665 newtons. The troy ounce and pound are kept as in the
// program's tables: 31.103 g and 373.236 g (twelve ounces).
constexpr Extended kStandardGravity = 9.80665L;
constexpr Extended kGramsPerPound = 453.59237L;
constexpr Extended kGramsPerTroyOunce = 31.103L;
constexpr Extended kGramsPerTroyPound = 373.236L;

}  // namespace

std::vector<UnitFrame> WeightFrames()
{
    // Each frame's fields: number, caption, column, row (in the frame), colour.
    using colours::blue;
    return {
        {.accessibleName = "unidades de fuerza",
         .column = 0,
         .row = 0,
         .units = {{14, "decanewton [daN]", 0, 0, blue}, {17, "Newton [N]", 0, 1, blue}, {18, "dina [dyn]", 0, 2, blue}}},
        {.accessibleName = "unidades métricas",
         .column = 0,
         .row = 1,
         .units = {{1, "tonelada [t]", 0, 0},
                   {2, "kilogramo [kg]", 0, 1},
                   {3, "gramo [g]", 0, 2},
                   {13, "miligramo [mg]", 0, 3}}},
        {.accessibleName = "unidades troy y avoirdupois",
         .column = 1,
         .row = 0,
         .rowSpan = 2,
         .units = {{6, "onza troy", 0, 0},
                   {7, "libra troy", 0, 1},
                   {4, "grano [gr]", 0, 2},
                   {5, "onza [oz]", 0, 3},
                   {8, "libra av.[lb]", 0, 4},
                   {9, "arroba", 0, 5},
                   {10, "quintal", 0, 6},
                   {11, "tonelada corta [short ton]", 0, 7},
                   {12, "tonelada larga [long ton]", 0, 8}}},
    };
}

std::vector<UnitPlacement> WeightUnits() { return UnitsOf(WeightFrames()); }

LinkNetwork WeightNetwork()
{
    // A hub runs once per update, reading its text only while the user types in it.
    const auto hub = [](int busy) {
        return std::vector<Step>{{Step::Busy, busy}, {Step::Check}, {Step::ReadIfTyped}, {Step::Links}};
    };
    // Typed into a metric, force or troy field: grams, written into the gram hub
    // whatever the hub's state.
    const std::vector<Step> typed = {{Step::OnlyTyped}, {Step::Check}, {Step::Read}, {Step::Links}};
    const auto grams = [&typed](Extended gramsPerUnit) {
        return FieldHandler{typed, {To(3, {gramsPerUnit}, D6).evenIntoActive()}};
    };
    // Grain, ounce, arroba, quintal and tons: what is typed goes to the pound hub.
    const std::vector<Step> avoirdupois = {{Step::OnlyTyped}, {Step::Check}, {Step::Read}, {Step::Guard}, {Step::Links}};
    const auto pounds = [&avoirdupois](Extended poundsPerUnit) {
        return FieldHandler{avoirdupois, {To(8, {poundsPerUnit}, D6).unless(PoundFlag)}};
    };
    return {
        .flags = WeightFlags,
        .handlers = {
            {14, grams(10000.0L / kStandardGravity)},
            {17, grams(1000.0L / kStandardGravity)},
            {18, grams(0.01L / kStandardGravity)},
            {1, grams(1000000)},
            {2, grams(1000)},
            {13, grams(0.001L)},
            {6, grams(kGramsPerTroyOunce)},
            {7, grams(kGramsPerTroyPound)},

            // The gram hub. The force units come from the kilograms and newtons
            // stored just before them (or typed, when that field is the one being
            // typed in).
            {3, {hub(GramFlag),
                 {
                     To(1, {0.000001L}, D7),
                     To(2, {0.001L}, D6),
                     To(13, {1000}, D6),
                     To(6, {1.0L / kGramsPerTroyOunce}, D6),
                     To(7, {1.0L / kGramsPerTroyPound}, D6),
                     To(8, {1.0L / kGramsPerPound}, D6).unless(PoundFlag),
                     To(14, {0.980665L}, D6).of(2),
                     To(17, {kStandardGravity}, D6).of(2),
                     To(18, {100000}, D6).of(17),
                 }}},

            // The pound hub. The arroba is 28 lb and the quintal 116 lb.
            {8, {hub(PoundFlag),
                 {
                     To(4, {7000}, D6),
                     To(5, {16}, D6),
                     To(9, {1.0L / 28}, D6),
                     To(10, {1.0L / 116}, D6),
                     To(11, {0.0005L}, D7),
                     To(12, {1.0L / 2240}, D7),
                     To(3, {kGramsPerPound}, D6).unless(GramFlag),
                 }}},

            // The other avoirdupois fields, each into the pound hub.
            {4, pounds(1.0L / 7000)},
            {5, pounds(0.0625L)},
            {9, pounds(28)},
            {10, pounds(116)},
            {11, pounds(2000)},
            {12, pounds(2240)},
        },
    };
}

}  // namespace tolvex
