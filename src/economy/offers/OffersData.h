/*
 * Holds the settings of the offers and hands out the registered ones by type, seen as
 * `BaseOfferData`; only free cash is registered.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "flow/data/DataSection.h"
#include "flow/data/OfferData.h"

namespace game {

struct ProfitMultiplierOfferData final : BaseOfferData {
  GameOfferType OfferType() const override { return GameOfferType::ProfitMultiplier; }

  float RewardMultiplier = 2;
  STORED_FIELDS_EXTENDING(BaseOfferData, RewardMultiplier)
};

class OffersData final : public DataSection {
 public:
  STORED_FIELDS(FreeCashOffer)

  void Init() override { holeOffersData = {{GameOfferType::FreeCash, &FreeCashOffer}}; }

  const OrderedMap<GameOfferType, const BaseOfferData*>& Offers() const { return holeOffersData; }
  const BaseOfferData& operator[](GameOfferType type) const { return *holeOffersData[type]; }

  FreeCashData FreeCashOffer;

 private:
  // Filled by `Init` with pointers to this object's own members, so the map of a copy would still
  // point into the original.
  OrderedMap<GameOfferType, const BaseOfferData*> holeOffersData;
};

}  // namespace game
