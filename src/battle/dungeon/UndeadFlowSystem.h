#pragma once

#include "core/System.h"
#include "engine/routines/Routine.h"

namespace game {

class UndeadLevelData;
struct Building;
struct Dead;
struct PlayerBuildingPoint;
struct ResourceGenerator;
struct RewardResource;

/// One fight of the undead dungeon, from setting the field to the way back. It is won when all the undead are
/// defeated, and lost when the player's building falls.
class UndeadFlowSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  void CreatePlayerBuilding(const UndeadLevelData& level) const;
  void StartFoodGenerators(const UndeadLevelData& level) const;
  void PlayZombieVoice();
  Routine BattleEndCoroutine(bool isPlayerWon);
  Routine PayReward();

  Filter<ResourceGenerator> resourceGeneratorFilter;
  Filter<PlayerBuildingPoint> playerBuildingPointFilter;
  Filter<Building, Without<Dead>> buildingFilter;
  Filter<RewardResource> resourcesFilter;
  float zombieVoiceTimer = 0;
  bool isFlyComplete = false;
};

}  // namespace game
