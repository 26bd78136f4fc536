#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "flow/data/Price.h"

namespace game {

/// A price list of units, by type.
class UnitPriceTable {
 public:
  UnitPriceTable() = default;
  /// A repeated type is an error.
  explicit UnitPriceTable(const std::vector<UnitPrice>& rows) {
    for (const auto& [type, price] : rows) prices.Add(type, price);
  }

  /// `Price::Empty` for a type that has none.
  Price operator[](UnitType type) const {
    const Price* price = prices.Find(type);
    return price ? *price : Price::Empty;
  }

 private:
  OrderedMap<UnitType, Price> prices;
};

}  // namespace game
