#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvex::numeration {

// Spanish words of q (0 to 999) as they are written on a cheque. "shortened"
// asks for the apocope of a final one ("un", "veintiún") before a scale word.
// afterVeinti is true only while the unit after "veinti" is being written, to
// give the accented forms ("veintidós"); it is cleared whenever q is not 0.
// Texts are UTF-8. Hundreds keep their trailing space ("doscientos ").
std::string GroupWords(int q, bool shortened, bool& afterVeinti);
std::string GroupWords(int q, bool shortened);

// Powers of a thousand from 1 to 10^18, ascending.
inline constexpr std::array<std::int64_t, 7> kTopScaleTable = {
    1,
    1'000,
    1'000'000,
    1'000'000'000,
    1'000'000'000'000,
    1'000'000'000'000'000,
    1'000'000'000'000'000'000,
};

// The largest power of a thousand in the table that is not above n
// (1 for n below 1000).
std::int64_t TopScale(std::int64_t n);

// Words of a non-negative number on the long scale (millón, mil millones,
// billón, mil billones), with double spaces removed and any trailing space
// kept. 0 gives "cero"; a negative number gives "cero" too.
std::string NumberWords(std::int64_t n);

// The words shown for the text of the number field: empty text gives empty
// words; a text that is not a whole non-negative number gives "cero";
// leading zeros change nothing.
std::string WordsForFieldText(std::string_view text);

}  // namespace tolvex::numeration
