/*
 * Lists the currencies, with `None` at 0 so that a zero-initialised value names no currency.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(CurrencyType, None = 0, Soft = 1, Hard = 2, Tickets = 3);
using CurrencyTypeComparer = EnumComparer<CurrencyType>;

}  // namespace game
