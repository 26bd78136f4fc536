#pragma once

#include "economy/boosters/Boosters.h"
#include "engine/scene/SceneObject.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// The button that offers food for an ad.
class EnergyBoosterHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, button, energyLabel, startFlyTransform)

  HudElementType Type() const override { return HudElementType::EnergyBooster; }
  void Init() override;
  void Show() override;

  /// Where the food sets off from.
  const SceneObject& StartFlyTransform() const { return *startFlyTransform; }

 private:
  void Button_OnClick() const;

  Ref<Button> button;
  Ref<Label> energyLabel;
  Ref<SceneObject> startFlyTransform;
  Filter<EnergyBooster> energyBoostersFilter;
};

}  // namespace game
