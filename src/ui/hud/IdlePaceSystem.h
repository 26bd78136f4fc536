#pragma once

#include "core/System.h"

namespace game {

/// Slows the frames to the platform's idle pace while the player only looks at the base, where nothing but
/// the scenery moves. A touch, or anything but the base, brings the full pace back at once.
class IdlePaceSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  double lastTouchTime = 0;
};

}  // namespace game
