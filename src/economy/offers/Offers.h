#pragma once

#include "flow/data/OfferData.h"
#include "flow/data/ResourceType.h"

/// The entities that the offer widgets and screens work on. An offer also carries a `Timer`, and is either
/// `Waiting` or `Active`.
namespace game {

struct GameOffer {
  GameOfferType OfferType{};
};

struct Waiting {};
struct DeclineEvent {};

struct FreeCash {
  BigDouble CurrentReward;
  int Multiplier = 0;
};

struct X2Profit {
  float TimeLeft = 0;
};

struct OfflineReward {
  BigDouble RewardValue;
  float TotalMinutes = 0;
};

/// Asks for the screen that announces a new resource, which deletes the entity when it closes.
struct OpenResource {
  game::ResourceType ResourceType{};
};

}  // namespace game
