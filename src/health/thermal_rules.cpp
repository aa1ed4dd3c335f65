/*
 * Works out how hot or cold the air feels and picks the matching warning. Both halves take list
 * positions, not measurements. In summer two tables with the same temperature columns are added,
 * and the integer sum suits HeatWarning. In winter WindChill turns the positions into degrees and
 * wind speed and applies a formula; ColdWarning takes its unrounded result, while
 * WinterDisplayValue makes the number to show. A position outside the lists gives an empty
 * optional, which callers must test before using the value.
 */
#include "thermal_rules.h"
#include "core/extended.h"

#include <cmath>

namespace tolvex::health {

// Columns: 20, 21, ... 50 ºC.
const std::array<HeatRow, kHumidityItems> HeatTable = {{
    {{ 16,  18,  19,  20,  21,  22,  24,  25,  26,  26,  27,  28,  29,  29,  30,  31,  32,  32,  33,  34,  35,  35,  36,  37,  38,  38,  39,  40,  41,  42,  42}},
    {{ 16,  18,  19,  20,  21,  23,  24,  25,  26,  26,  27,  28,  29,  29,  30,  32,  33,  33,  34,  35,  36,  36,  37,  38,  39,  40,  41,  42,  43,  45,  45}},
    {{ 17,  18,  19,  20,  22,  23,  24,  25,  26,  27,  28,  29,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  47,  48}},
    {{ 17,  19,  20,  20,  22,  23,  24,  25,  26,  27,  28,  29,  29,  30,  31,  32,  34,  35,  36,  37,  39,  40,  41,  42,  44,  45,  45,  47,  49,  50,  50}},
    {{ 17,  19,  20,  21,  22,  24,  25,  26,  27,  27,  28,  29,  30,  31,  32,  33,  35,  36,  37,  38,  40,  41,  42,  44,  45,  47,  49,  51,  53,  54,  55}},
    {{ 18,  19,  20,  21,  22,  24,  25,  26,  27,  28,  28,  29,  31,  33,  34,  35,  36,  38,  39,  41,  43,  44,  45,  47,  49,  50,  51,  54,  55,  55,  55}},
    {{ 18,  19,  20,  22,  23,  24,  25,  26,  27,  29,  29,  30,  31,  33,  34,  35,  37,  38,  40,  41,  43,  45,  47,  49,  52,  54,  55,  55,  55,  55,  55}},
    {{ 19,  19,  20,  22,  23,  24,  26,  27,  28,  29,  29,  31,  33,  34,  35,  37,  39,  41,  43,  44,  47,  49,  50,  53,  55,  55,  55,  55,  55,  55,  55}},
    {{ 19,  20,  21,  22,  23,  24,  26,  27,  28,  29,  30,  31,  33,  34,  36,  37,  39,  41,  44,  46,  49,  50,  52,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 19,  20,  21,  23,  24,  24,  26,  27,  28,  29,  30,  31,  34,  35,  37,  40,  42,  44,  47,  50,  53,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 19,  20,  21,  23,  24,  25,  26,  27,  29,  30,  31,  33,  35,  36,  38,  40,  43,  46,  49,  50,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 19,  20,  21,  23,  24,  25,  27,  28,  29,  30,  32,  34,  35,  38,  41,  44,  46,  49,  51,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 20,  21,  22,  23,  24,  25,  27,  28,  29,  31,  33,  35,  37,  39,  42,  45,  49,  51,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 20,  21,  22,  24,  25,  26,  27,  29,  30,  33,  34,  36,  39,  42,  44,  47,  50,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 20,  21,  22,  24,  25,  26,  27,  29,  31,  33,  35,  37,  40,  43,  47,  51,  54,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 21,  22,  22,  24,  25,  26,  28,  30,  32,  34,  36,  39,  42,  45,  48,  52,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 21,  22,  23,  24,  25,  27,  28,  30,  32,  35,  37,  40,  44,  49,  50,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 21,  22,  23,  24,  26,  27,  29,  31,  33,  35,  39,  41,  45,  49,  52,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 21,  22,  23,  24,  26,  27,  29,  31,  34,  37,  40,  45,  51,  53,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 21,  22,  23,  25,  26,  28,  29,  31,  34,  38,  41,  45,  51,  54,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
    {{ 21,  23,  24,  25,  26,  28,  30,  33,  36,  40,  45,  50,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55,  55}},
}};

// Wind classes: 0 to 12, 12.5 to 21, 21.5 to 36, 36.5 to 50, above 50 km/h.
const std::array<HeatRow, kWindClassItems> WindCorrectionTable = {{
    {{  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {{ -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {{ -3,  -3,  -2,  -2,  -2,  -2,  -2,  -2,  -2,  -1,  -1,  -1,  -1,   0,   0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0}},
    {{ -4,  -4,  -3,  -3,  -3,  -3,  -3,  -3,  -3,  -2,  -2,  -2,  -1,  -1,   0,   0,   1,   1,   1,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2}},
    {{ -4,  -4,  -4,  -4,  -4,  -4,  -3,  -3,  -3,  -3,  -2,  -2,  -1,  -1,   0,   1,   1,   2,   2,   2,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3}},
}};

// Item 10 on both lists with wind class 2 means 30 ºC, 50 % humidity and 21.5 to 36 km/h: the
// table gives 31, the correction is -1 and the result 30. Stronger wind classes cool mild air but
// add heat in hot air. The sum is not held to the table's ceiling of 55 and can reach 58.
std::optional<int> HeatSensation(int temperatureItem, int humidityItem, int windItem)
{
    // The range checks must precede the casts to size_t, which would turn a negative item such as
    // -1 into a huge index.
    if (temperatureItem < 0 || temperatureItem >= kHeatTemperatureItems) return std::nullopt;
    if (humidityItem < 0 || humidityItem >= kHumidityItems) return std::nullopt;
    if (windItem < 0 || windItem >= kWindClassItems) return std::nullopt;
    const auto t = static_cast<size_t>(temperatureItem);
    return HeatTable[static_cast<size_t>(humidityItem)][t] + WindCorrectionTable[static_cast<size_t>(windItem)][t];
}

namespace {

// 33 + (10 sqrt(v) + 10.45 - v) (33 - T) (-0.04544), v in m/s.
Extended windChillFormula(Extended airTemperature, Extended metresPerSecond)
{
    // At 0 ºC and 2.222 m/s the first bracket is 23.135; times 33 and -0.04544 that is -34.69, and
    // adding 33 gives -1.69.
    return 33.0L + (10.0L * std::sqrt(metresPerSecond) + 10.45L - metresPerSecond) * (33.0L - airTemperature) *
                       (-0.04544L);
}

// 8 km/h in m/s.
constexpr Extended kEightKmPerHour = 2.2222222222222223L;

}  // namespace

std::optional<double> WindChill(int temperatureItem, int windItem)
{
    if (temperatureItem < 0 || temperatureItem >= kColdTemperatureItems) return std::nullopt;
    if (windItem < 0 || windItem >= kColdWindItems) return std::nullopt;
    const Extended airTemperature = 10 - temperatureItem;
    const int kmPerHour = 4 * windItem;
    const double v = static_cast<double>(kmPerHour * 1000.0L * (1.0L / 3600.0L));
    // Item 0 gives exactly 0, so the equality test is reliable. The formula cannot serve still
    // air: at 0 ºC with v = 0 it would give 17.33, far warmer than the air itself.
    if (v == 0) return static_cast<double>(airTemperature);
    if (windItem == 1) {
        // The formula does not hold at very low wind: halfway between still air and 8 km/h.
        const Extended at8 = windChillFormula(airTemperature, kEightKmPerHour);
        // At 0 ºC this gives (0 - 1.69) / 2 = -0.85, while the formula used directly at 4 km/h
        // would give 3.19, warmer than still air.
        return static_cast<double>((airTemperature + at8) * 0.5L);
    }
    return static_cast<double>(windChillFormula(airTemperature, v));
}

// A cast to int would cut toward zero and show -0.85 as 0; floor shows -1. The category needs the
// value from before this step: 7.8 is shown as 7 but still lies above the 7.5 limit in
// ColdWarning.
double WinterDisplayValue(double sensation) { return std::floor(sensation); }

// The tests run from the highest limit down, so each needs only its lower bound: 55 and up, 40 to
// 54, 32 to 39, 27 to 31, then the rest. In another order a lower band would catch higher values.
// At 32 ºC and 100 % humidity in wind class 2 the sum is 55 - 1 = 54, which is red and not
// fuchsia.
DangerCategory HeatWarning(int s)
{
    if (s >= 55) return {kFuchsia, "Extremo peligro:", " Golpe de calor e insolación inminentes.", true};
    if (s >= 40)
        return {kRed, "Peligro:",
                " Insolación, golpe de calor, calambres. \n Muy posibles por exposición prolongada o actividad física.",
                true};
    if (s >= 32)
        return {kYellow, "Precaución extrema:",
                " Insolación, golpe de calor, calambres. \n Posibles por exposición prolongada o actividad física.", true};
    if (s >= 27) return {kLime, "Precaución:", " Posible fatiga por exposición prolongada o\n actividad física.", true};
    // Below 27: the one summer category that leaves the caution off.
    return {kAqua, "Bueno:", " ¡Que tengas un buen día!", false};
}

// The limits are strict here, unlike in HeatWarning: exactly 7.5 is lime, exactly -30 yellow and
// exactly -60 red. The warmest band is tested first, and each later test relies on the earlier
// ones having failed. The caution flag is false throughout, as its text belongs to summer.
DangerCategory ColdWarning(double x)
{
    if (x > 7.5) return {kAqua, "¡Buenos días!", " ¿Está fresco?", false};
    if (x > -30) return {kLime, "Peligro:", "Peligro de hipotermia, sin la vestimenta apropiada.", false};
    if (x > -60)
        return {kYellow, "Muy peligroso", "Las partes del cuerpo expuestas al viento pueden congelarse\nen 1 minuto.",
                false};
    // The lists reach no lower than about -98.4.
    return {kRed, "Extrem. peligroso.",
            "Las partes del cuerpo expuestas al viento pueden congelarse\nen 30 segundos.", false};
}

}  // namespace tolvex::health
