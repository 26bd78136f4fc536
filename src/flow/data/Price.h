#pragma once

#include <string>

#include "engine/base/BigDouble.h"
#include "flow/data/ResourceType.h"
#include "flow/data/UnitType.h"

namespace game {

/// A cost or a reward.
struct Price {
  static const Price Empty;

  game::ResourceType ResourceType{};
  BigDouble Amount;
  STORED_FIELDS(ResourceType, Amount)

  bool IsEmpty() const { return Amount == BigDouble::Zero; }
  bool operator==(const Price&) const = default;
  std::size_t GetHashCode() const;

  /// Rich text: the resource's icon, then the amount.
  std::string ToString() const;
};
inline constexpr Price Price::Empty{};

/// A row of a price list of units.
struct UnitPrice {
  game::UnitType UnitType{};
  game::Price Price;
  STORED_FIELDS(UnitType, Price)
};

}  // namespace game
