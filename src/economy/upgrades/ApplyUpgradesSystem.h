#pragma once

#include "core/System.h"

namespace game {

struct ApplyUpgradeRequest;
struct Building;
struct ResourceGenerator;
enum class UpgradeType;

/// Turns the upgrade levels into the food generators' rate and the health of the player's building.
class ApplyUpgradesSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override { ApplyBoughtUpgrades(); }

 private:
  void ApplyBoughtUpgrades();
  void ApplyUpgrade(UpgradeType type, int level);
  void ApplyFoodGenerating(int level);
  void ApplyBaseHealth(int level);

  Filter<ResourceGenerator> generators;
  Filter<Building> buildings;
  Filter<ApplyUpgradeRequest> requests;
};

}  // namespace game
