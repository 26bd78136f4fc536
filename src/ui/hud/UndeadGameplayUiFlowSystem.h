#pragma once

#include "core/System.h"

namespace game {

/// Keeps the dungeon's HUD in step with the gameplay state, and times the screens.
class UndeadGameplayUiFlowSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
};

}  // namespace game
