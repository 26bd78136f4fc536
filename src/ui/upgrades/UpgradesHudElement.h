#pragma once

#include <vector>

#include "flow/data/EraId.h"
#include "flow/data/UpgradeType.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Button;
class Template;
}  // namespace engine

namespace game {

class UnlockUnitsView;
class UpgradeRow;
class WarningPointer;

/// The panel where gold is spent between battles, on upgrades of the base and on new kinds of unit.
class UpgradesHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, unlockUnitsView, orderUpgrades, evolveButton, warningPointer,
                          upgradesParent, upgradeRowPrefab)

  HudElementType Type() const override { return HudElementType::Upgrades; }
  void Init() override;
  void Shutdown() override;
  void Show() override;
  void Run() override;
  void UpdateView() override;

  /// The row of that type, or else the first.
  UpgradeRow& TryGetUpgradeRow(UpgradeType type) const;

 private:
  void CreateUpgradeRows();
  void DestroyUpgradeRows();
  void UpdateAllUpgradeRows();

  Ref<UnlockUnitsView> unlockUnitsView;
  std::vector<UpgradeType> orderUpgrades;
  Ref<Button> evolveButton;
  Ref<WarningPointer> warningPointer;
  Ref<UiRect> upgradesParent;
  const Template* upgradeRowPrefab = nullptr;
  std::vector<Ref<UpgradeRow>> upgradeRows;
  EraId currentEraId{};
};

}  // namespace game
