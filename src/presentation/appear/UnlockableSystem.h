#pragma once

#include "core/System.h"
#include "presentation/appear/Unlockable.h"

namespace game {

/// Hides the objects of every locked `Unlockable`, and lets them appear when it is unlocked.
class UnlockableSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  Filter<Unlockable> unlockables;
  Filter<Unlockable, UnlockEvent> unlockEvents;
  Filter<Unlockable, LockEvent> lockEvents;
};

}  // namespace game
