// The one extended-precision type of the program's arithmetic. Every computation
// done in extended precision (unit tables, rules, the number rules' rounding) uses
// it, so that a platform is one definition away: here it is long double, which has
// a 64-bit mantissa on x86-64 (the x87 format, Linux and MinGW alike) and 113 bits
// on 64-bit ARM Linux. Where long double is a plain double (MSVC, Apple's ARM),
// define Extended here as a type of at least 64 mantissa bits before building:
// until then the build stops, rather than showing other digits in silence.
#pragma once

#include <limits>

namespace tolvex {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits >= 64,
              "tolvex::Extended needs a mantissa of at least 64 bits, and long double has fewer on this "
              "platform: define Extended in src/core/extended.h as a type that has them");

}  // namespace tolvex
