#pragma once

#include "core/System.h"

namespace game {

/// Asks for a save at regular intervals of game time.
class AutoSaveProgressSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  static constexpr float IntervalInSeconds = 15;

  float currentAutoSaveTime = 0;
};

}  // namespace game
