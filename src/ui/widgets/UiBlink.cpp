/*
 * Sums frame times until the cooldown is reached, then plays the state and restarts from zero,
 * dropping any overshoot.
 */
#include "ui/widgets/UiBlink.h"

#include "engine/animation/AnimationController.h"
#include "engine/base/Clock.h"

namespace game {

void UiBlink::OnFrame() {
  currentTimeWithoutBlink += FrameTime();
  if (currentTimeWithoutBlink < blinkCooldown) return;
  animationController->Play(AnimationHash("Blink"));
  currentTimeWithoutBlink = 0;
}

}  // namespace game
