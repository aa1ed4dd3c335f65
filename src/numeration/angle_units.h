// The unit fields of the plane angles window: "Edit1" to "Edit7" top to bottom,
// then the split of the degree value, "Edit8" to "Edit10", each shown with its sign.
#pragma once

namespace tolvex::angles {

inline constexpr const char* kUnitCaptions[] = {"radián",
                                                "grado sexagesimal [°]",
                                                "minuto sexagesimal [']",
                                                "segundo sexagesimal ['']",
                                                "grado centesimal [g]",
                                                "revolución",
                                                "recto"};
inline constexpr int kFirstSplitField = 8;
inline constexpr const char* kSplitSigns[] = {"°", "'", "''"};

}  // namespace tolvex::angles
