#pragma once

#include "core/System.h"
#include "engine/routines/Routine.h"

namespace game {

struct Building;
struct Dead;
struct RewardResource;
struct Team;

/// Asks for the next level. The main mode has a single one, so the level flow takes the request and stays.
struct ChangeLevelRequest {};

/// The life of a battle in the main mode: sets the field, notices the decision, and leads back to the base.
class LevelFlowSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  Routine BattleEndCoroutine(bool isPlayerWon);
  static Routine SettleUnfinishedBattle();
  static Routine RebuildField();
  static Routine ConcludeBattle();
  static bool CreditCollectedGold();

  Filter<Building, Team, Without<Dead>> buildingFilter;
  Filter<RewardResource> resourcesFilter;
  Filter<ChangeLevelRequest> changeLevelRequests;
};

}  // namespace game
