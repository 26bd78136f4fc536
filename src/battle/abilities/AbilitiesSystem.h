#pragma once

#include "battle/targeting/TargetIndex.h"
#include "core/System.h"

namespace game {

struct AbilitiesOwner;
struct Dead;
struct Health;

/// Runs, for each unit, the first available ability of its list. When none is, the current one goes on.
class AbilitiesSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  Filter<AbilitiesOwner> abilitiesOwnersFilter;
  Filter<Health, Without<Dead>> healthOwnersFilter;
  /// Shared with the abilities. No target moves or dies while they run, so one index serves the frame.
  TargetIndex targets;
};

}  // namespace game
