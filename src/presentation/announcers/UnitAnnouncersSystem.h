#pragma once

#include "core/System.h"
#include "engine/base/OrderedMap.h"
#include "presentation/announcers/UnitAnnouncers.h"

namespace game {

struct DamageTakenEvent;
struct Dead;
struct Team;
struct Unit;
struct UnitAnnouncersData;
enum class TeamId;

/// Lets the units speak during a battle: a battle cry, taunts over a damaged base, and emoji.
class UnitAnnouncersSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

  void UpdateTimers(float frameTime);

 private:
  void AnnounceFirstAttack();
  void AnnounceHit(int target);
  void AnnounceBuildingDamage(int building);
  void AnnounceBuildingDefeat(TeamId loser);
  void AnnounceUnitDeath(TeamId team);

  bool IsCoolingDown(UnitAnnouncerType type) const;

  const UnitAnnouncersData* unitAnnouncersData = nullptr;
  /// The seconds that are left of each cool-down; one of -1 is over as soon as it starts.
  OrderedMap<UnitAnnouncerType, float> delayShowAnnouncerSet;
  bool isNeedAttackAnnouncer = true;

  Filter<Unit, Team, Without<Dead>> liveUnits;
  Filter<DamageTakenEvent> hits;
  Filter<ResetUnitAnnouncersRequest> resetRequests;
};

}  // namespace game
