#pragma once

#include "core/System.h"

namespace game {

struct CameraShake;
struct CameraShakeRequest;

/// Shakes the main camera for a moment, then puts it back where it was.
class CameraShakeSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<CameraShakeRequest> requests;
  Filter<CameraShake> shakes;
};

}  // namespace game
