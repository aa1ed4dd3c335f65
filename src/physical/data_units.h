// The data window's table: the bit and its groupings, multiples by powers of 1024
// and decimal multiples, around the bit base field (Edit9).
#pragma once

#include "core/shared_handler_converter.h"

namespace tolvex {

SharedHandlerSetup DataUnits();

}  // namespace tolvex
