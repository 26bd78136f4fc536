#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace game {

/// A button that fires when pressed, and ever faster while held. Each firing raises `Clicked`, then
/// `OnPress`; letting go raises only `OnRelease`.
class UpgradeButton final : public Button {
 public:
  bool IsHolding() const { return IsPressed() && IsInteractable; }

  Event<> OnPress;
  Event<> OnRelease;

 private:
  static constexpr std::array pressCooldown{0.0f, 0.5f, 0.35f, 0.25f, 0.1f};
  static constexpr std::size_t pressCooldownCount = pressCooldown.size();

  void OnFrame() override;
  void OnClicked() override;
  void OnDisable() override { LetGo(); }

  void Fire();
  void LetGo();

  float currentPressCooldown = pressCooldown[0];
  std::size_t pressIndex = 0;
};

}  // namespace game
