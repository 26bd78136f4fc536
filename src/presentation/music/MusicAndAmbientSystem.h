#pragma once

#include "core/System.h"

namespace game {

/// Ambience throughout the main mode and music during its battles; music throughout the dungeon.
class MusicAndAmbientSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;
};

}  // namespace game
