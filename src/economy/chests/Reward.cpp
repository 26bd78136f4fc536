/*
 * Builds the icon and text of a currency reward, and gives rewards out when they are opened:
 * currency goes into the stock in `RuntimeData`, cards go to `CardsService`.
 */
#include "economy/chests/Reward.h"

#include "core/IdleGameFormat.h"
#include "economy/cards/CardsService.h"
#include "economy/resources/ResourcesData.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

ResourceType ResourceOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Soft: return ResourceType::Gold;
    case CurrencyType::Hard: return ResourceType::Gem;
    case CurrencyType::Tickets: return ResourceType::Ticket;
    default: return ResourceType::None;
  }
}

}  // namespace

CurrencyReward::CurrencyReward(game::CurrencyType currencyType, BigDouble value)
    : CurrencyType(currencyType), Value(value) {
  // Gems and tickets get this type too, so `CurrencyType` and not `Type` tells which currency was
  // won.
  Type = RewardType::SoftCurrency;
  Icon = Shared<ResourcesData>::Get()[ResourceOf(currencyType)].Sprite;
  Description = "+" + ToIdleGameFormat(value);
}

void CurrencyReward::Open() const {
  Shared<RuntimeData>::Get().IncrementResourceValue(ResourceOf(CurrencyType), Value);
}

void CardReward::Open() const { Shared<CardsService>::Get().AddCardReward(*this); }

}  // namespace game
