/*
 * Describes offers through a base with the shared times and gem price, which each kind extends
 * with fields of its own. The kind itself is not stored but answered by a virtual method, so it
 * follows from the class.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/base/BigDouble.h"

namespace game {

NAMED_ENUM(GameOfferType, None = 0, FreeCash = 1, ProfitMultiplier = 2);

/// What every offer has. The times are in seconds.
struct BaseOfferData {
  virtual ~BaseOfferData() = default;
  virtual GameOfferType OfferType() const = 0;

  float ShowTime = 0;
  float HideTime = 0;
  float ActionTime = 0;
  int GemsPrice = 0;
  STORED_FIELDS(ShowTime, HideTime, ActionTime, GemsPrice)
};

struct FreeCashData final : BaseOfferData {
  GameOfferType OfferType() const override { return GameOfferType::FreeCash; }

  BigDouble Multiplayer = 60;
  BigDouble MinReward = 10;
  STORED_FIELDS_EXTENDING(BaseOfferData, Multiplayer, MinReward)
};

}  // namespace game
