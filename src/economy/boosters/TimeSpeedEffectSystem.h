#pragma once

#include "core/System.h"

namespace game {

/// Offers the time booster once enough battles have paid, and counts it down during battles.
class TimeSpeedEffectSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  bool IsOpenEffect() const;
  int CreateTimeSpeedEffect();
  void Apply(int entity) const;
  void CountDown(int entity) const;

  PackedEntity timeSpeedEffectPackedEntity;
};

}  // namespace game
