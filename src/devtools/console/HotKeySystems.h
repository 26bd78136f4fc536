#pragma once

#include "core/System.h"

namespace game {

struct Flashable;

/// The keys of every mode: the time scale, saving and the debug view.
class BaseGameplayHotKeySystem : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;
};

/// Adds the cheats of the main mode, as keys and as buttons of the console.
class MainGameplayHotKeySystem final : public BaseGameplayHotKeySystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems& systems) override;

 private:
  void StopAllFlashing() const;

  Filter<Flashable> flashableFilter;
};

}  // namespace game
