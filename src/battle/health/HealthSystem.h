#pragma once

#include "core/System.h"

namespace game {

struct HealRequest;
struct HealedEvent;
struct Health;
struct HealthRecovery;
struct ResetHealthRequest;
struct UpdateMaxHealthRequest;

/// Makes every change of health other than damage: heals, new maxima, resets and recovery.
class HealthSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  void ProcessHealRequests();
  void ProcessMaxHealthRequests();
  void ProcessResetRequests();

  Filter<Health> healthOwners;
  Filter<Health, HealthRecovery> recoveringOwners;
  Filter<HealedEvent> healedEvents;
  Filter<HealRequest> healRequests;
  Filter<ResetHealthRequest> resetRequests;
  Filter<UpdateMaxHealthRequest> maxHealthRequests;
};

}  // namespace game
