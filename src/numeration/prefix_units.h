// The SI prefixes window's table: the twenty prefixes from yotta to yocto around
// the plain unit (Edit21).
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

StandardConverterSetup PrefixUnits();

}  // namespace tolvex
