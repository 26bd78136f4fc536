#pragma once

#include "core/System.h"

namespace game {

/// Makes the gameplay state that was asked for during the frame the current one.
class ChangeGameplayStateSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
};

}  // namespace game
