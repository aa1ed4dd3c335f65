// The shoe-size table: each size system a row of eight sizes, in two blocks (the
// European sizes 36 to 43, then 44 to 50), with the panels that show them.
#pragma once

namespace tolvex::shoes {

struct Row {
    const char* header;  // the size system
    int headerPanel;     // "Panel<headerPanel>" shows the header
    int panels[8];
    const char* values[8];  // an empty text is an empty cell
    bool european;          // the row of European sizes, which the others refer to
};

inline constexpr Row kFirstBlock[] = {
    {"Sistema Métrico Europeo", 1, {2, 5, 6, 7, 8, 9, 10, 11}, {"36", "37", "38", "39", "40", "41", "42", "43"}, true},
    {"De Mujeres", 4, {3, 12, 13, 14, 15, 16, 17, 18},
     {"5 1/2", "6 - 6 1/2", "7 - 7 1/2", "8 - 8 1/2", "9", "9 1/2", "10 - 10 1/2", "11"}, false},
    {"De Hombres", 20, {32, 36, 40, 44, 48, 52, 56, 60}, {"", "", "", "6 - 6 1/2", "7", "7 1/2 - 8", "8 1/2", "9"},
     false},
    {"Aprox. en centímetros", 19, {33, 37, 41, 45, 49, 53, 57, 61},
     {"22 1/2", "22 3/4", "23 3/4", "24 1/2", "25 1/4", "25 3/4", "26 1/4", "27"}, false},
};
inline constexpr Row kSecondBlock[] = {
    {"Sistema Métrico Europeo", 22, {24, 25, 26, 27, 28, 29, 30, 31}, {"44", "45", "46", "47", "48", "49", "50", ""},
     true},
    {"De Hombres", 21, {34, 38, 42, 46, 50, 54, 58, 62},
     {"9 1/2 - 10", "10 1/2 - 11", "11 1/2 - 12", "12 1/2", "13 - 13 1/2", "14 - 14 1/2", "15", ""}, false},
    {"Aprox. en centímetros", 23, {35, 39, 43, 47, 51, 55, 59, 63},
     {"27 1/2", "28", "28 3/4", "30", "30 1/2", "31 1/2", "32", ""}, false},
};

}  // namespace tolvex::shoes
