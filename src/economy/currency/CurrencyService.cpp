/*
 * Keeps one balance for each currency and raises `CurrencyUpdated` on every change. All changes
 * after `Init` pass through `ChangeCurrencyValue`, which does the rounding.
 */
#include "economy/currency/CurrencyService.h"

namespace game {

namespace {

BigDouble AsHeld(CurrencyType type, BigDouble value) {
  return type == CurrencyType::Soft ? value : BigDouble::Round(value);
}

}  // namespace

void CurrencyService::Init() {
  currencies.Clear();
  for (CurrencyType type : EnumValuesButNone<CurrencyType>()) currencies.Add(type, BigDouble::Zero);
}

void CurrencyService::ChangeCurrencyValue(CurrencyType type, BigDouble value) {
  currencies.Set(type, AsHeld(type, value));
  CurrencyUpdated.Raise(type);
}

bool CurrencyService::IsEnoughCurrency(CurrencyType type, BigDouble value) const {
  // The price is rounded like the balance: 2 gems are enough for a price of 2.4, and paying it
  // leaves -0.4, which rounds to 0.
  return currencies[type] >= AsHeld(type, value);
}

bool CurrencyService::TryReduceCurrencyValue(CurrencyType type, BigDouble value) {
  if (!IsEnoughCurrency(type, value)) return false;
  AddCurrency(type, -value);
  return true;
}

}  // namespace game
