#pragma once

#include "flow/data/UnitType.h"
#include "ui/currency/ICollectHudElement.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class BuyUnitsView;
class ControlPanelItem;
class ResourceGeneratorView;

/// The food and the units that it buys. Flying food is credited as it lands here.
class BattlePanelHudElement final : public HudElement, public ICollectHudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, resourceGeneratorView, buyUnitsView)

  HudElementType Type() const override { return HudElementType::BattlePanel; }
  void Init() override;
  void Shutdown() override;
  void Show() override;
  void Run() override;

  /// Null when no such unit is on offer. Every show makes the buttons anew.
  Button* TryGetUnitButton(UnitType unitType) const;

  SceneObject& FlyTransform() const override;
  void ManualUpdate(BigDouble additionalValue) override;

 private:
  Ref<ResourceGeneratorView> resourceGeneratorView;
  Ref<BuyUnitsView> buyUnitsView;
  Ref<ControlPanelItem> currentControlPanelItem;
};

}  // namespace game
