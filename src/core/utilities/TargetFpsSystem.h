#pragma once

#include <array>
#include "core/System.h"
#include "engine/platform/Platform.h"

namespace game {

struct ChangeFpsModeRequest {};

/// Sets the frame rate of its mode. No list holds it, since start-up sets the same rate.
class TargetFpsSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override {
    UpdateSystem::Init(systems);
    Platform::Get().TargetFrameRate = fpsModes[currentFpsModeIndex];
  }
  void Run(EcsSystems&) override {}

 private:
  /// The last leaves the pace to the display.
  static constexpr std::array fpsModes{60, 30, 20, -1};
  int currentFpsModeIndex = 0;
};

}  // namespace game
