#include "ui/widgets/UpgradeButton.h"

#include "engine/base/Clock.h"

namespace game {

void UpgradeButton::OnFrame() {
  constexpr float Tolerance = 0.0001f;
  if (IsHolding()) {
    currentPressCooldown -= FrameTime();
    if (currentPressCooldown <= Tolerance) Fire();
  } else if (pressIndex > 0) {
    LetGo();
    OnRelease.Raise();
  }
}

void UpgradeButton::OnClicked() {
  // A tap so quick that no frame saw the finger down has not fired yet.
  if (pressIndex == 0) Fire();
}

void UpgradeButton::Fire() {
  pressIndex = std::min(pressIndex + 1, pressCooldownCount - 1);
  currentPressCooldown = pressCooldown[pressIndex];
  Clicked.Raise();
  OnPress.Raise();
}

void UpgradeButton::LetGo() {
  pressIndex = 0;
  currentPressCooldown = pressCooldown[0];
}

}  // namespace game
