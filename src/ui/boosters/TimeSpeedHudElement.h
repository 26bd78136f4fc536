#pragma once

#include "economy/boosters/Boosters.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

struct Active;

/// The button that offers faster battles for an ad, or the time left while they are faster.
class TimeSpeedHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, activeRoot, inactiveRoot, timerLabel, button)

  HudElementType Type() const override { return HudElementType::TimeSpeedBooster; }
  void Init() override;
  void Run() override;

 private:
  void Button_OnClick() const;

  Ref<SceneObject> activeRoot;
  Ref<SceneObject> inactiveRoot;
  Ref<Label> timerLabel;
  Ref<Button> button;
  Filter<TimeSpeedEffect> effects;
  Filter<TimeSpeedEffect, Active> timeSpeedEffectsFilter;
};

}  // namespace game
