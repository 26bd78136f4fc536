#pragma once

#include <vector>

#include "core/System.h"

namespace game {

struct DamageRequest;
struct DamageTakenEvent;
struct Health;
struct InstantKillRequest;

/// Resolves the frame's hits, splashes and instant kills, reports the hits and marks the dead.
class DamageSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  void Resolve(const DamageRequest& request);
  /// Returns how many entities other than `mainTarget` stood in the splash.
  int Splash(const DamageRequest& request, Vec3 center, int mainTarget);

  Filter<DamageRequest> damageRequests;
  Filter<InstantKillRequest> instantKills;
  Filter<DamageTakenEvent> takenDamageEvents;
  Filter<Health> healthOwners;
  std::vector<int> targetsInArea;
};

}  // namespace game
