// Thermal sensation: the heat table looked up by air temperature, relative
// humidity and wind, the wind chill computed from air temperature and wind speed,
// and the danger category of each result. Plain C++ with no toolkit.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tolvex::health {

// Summer lists: air temperature 20..50 ºC in steps of 1, relative humidity
// 0..100 % in steps of 5, five wind classes.
inline constexpr int kHeatTemperatureItems = 31;
inline constexpr int kHumidityItems = 21;
inline constexpr int kWindClassItems = 5;
// Winter lists: air temperature 10 down to -50 ºC, wind 0..64 km/h in steps of 4.
inline constexpr int kColdTemperatureItems = 61;
inline constexpr int kColdWindItems = 17;

using HeatRow = std::array<int, kHeatTemperatureItems>;

// Sensation of heat in ºC, by humidity item (row) and temperature item (column).
extern const std::array<HeatRow, kHumidityItems> HeatTable;
// Correction in ºC added for the wind, by wind class (row) and temperature item.
extern const std::array<HeatRow, kWindClassItems> WindCorrectionTable;

// Table value plus wind correction; nothing for items outside the lists.
std::optional<int> HeatSensation(int temperatureItem, int humidityItem, int windItem);

// Wind chill in ºC for air temperature 10 - temperatureItem ºC and wind
// 4 * windItem km/h, computed in extended precision and narrowed to a double.
// At 4 km/h it is the mean of the air temperature and the value at 8 km/h.
// Nothing for items outside the lists.
std::optional<double> WindChill(int temperatureItem, int windItem);

// The winter sensation as shown: taken down to the next lower integer.
double WinterDisplayValue(double sensation);

struct Rgb {
    int red;
    int green;
    int blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kAqua{0, 255, 255};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kFuchsia{255, 0, 255};

struct DangerCategory {
    Rgb colour;
    std::string_view category;  // the coloured box
    std::string_view effects;   // the text under it
    bool caution;               // the status line shows the caution text
};

// The status line's caution, once a summer category other than the first is shown.
inline constexpr std::string_view kHeatCaution =
    "Efectos variables según la edad, el estado de salud y las características corporales de cada persona";

// Category of a summer sensation.
DangerCategory HeatWarning(int sensation);
// Category of an (unrounded) winter sensation. Every value has one: the lime
// band reaches down to -30 exclusive, where the yellow one begins.
DangerCategory ColdWarning(double sensation);

}  // namespace tolvex::health
