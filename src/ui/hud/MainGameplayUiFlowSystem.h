#pragma once

#include "core/System.h"

namespace game {

struct EraChangedEvent;

/// Keeps the main mode's HUD in step with the gameplay state, and times the screens.
class MainGameplayUiFlowSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  Filter<EraChangedEvent> eraChanges;
};

}  // namespace game
