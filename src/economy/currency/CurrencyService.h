#pragma once

#include "economy/currency/CurrencyType.h"
#include "engine/base/BigDouble.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace game {

/// A wallet in which every currency but `Soft` is whole. The player's own stock is in `RuntimeData`.
class CurrencyService {
 public:
  /// Sets every balance to zero.
  void Init();

  /// Throws for `None`, and before `Init`.
  BigDouble GetCurrency(CurrencyType type) const { return currencies[type]; }
  BigDouble operator[](CurrencyType type) const { return GetCurrency(type); }
  BigDouble SoftCurrency() const { return GetCurrency(CurrencyType::Soft); }
  BigDouble HardCurrency() const { return GetCurrency(CurrencyType::Hard); }
  BigDouble TicketsCurrency() const { return GetCurrency(CurrencyType::Tickets); }

  /// Sets a balance, which may be negative.
  void ChangeCurrencyValue(CurrencyType type, BigDouble value);
  void AddCurrency(CurrencyType type, BigDouble value) {
    ChangeCurrencyValue(type, currencies[type] + value);
  }
  bool IsEnoughCurrency(CurrencyType type, BigDouble value) const;
  /// Changes nothing when the balance is short.
  bool TryReduceCurrencyValue(CurrencyType type, BigDouble value);

  Event<CurrencyType> CurrencyUpdated;

 private:
  OrderedMap<CurrencyType, BigDouble, CurrencyTypeComparer> currencies;
};

}  // namespace game
