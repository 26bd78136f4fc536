#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "flow/data/EraId.h"
#include "flow/data/UpgradeType.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UpgradeButton;

/// One upgrade of the base: its level, its value, and the button that buys the next level.
class UpgradeRow final : public Component {
 public:
  STORED_FIELDS(levelLabel, upgradeNameLabel, upgradeValueLabel, nextUpgradePriceLabel, upgradeIcon,
                improveButton)

  static constexpr std::string_view PricePrefixText = "Improve";
  static constexpr std::string_view MaxText = "Max";

  void Init(EraId era, game::UpgradeType type);
  void UpdateView();

  game::UpgradeType UpgradeType() const { return upgradeType; }
  UpgradeButton& ImproveButton() const;

  /// Once for the press and for each repeat while the button is held; and when it is let go.
  Event<UpgradeRow&, EraId, game::UpgradeType> OnImprovePress;
  Event<UpgradeRow&, EraId, game::UpgradeType> OnImproveRelease;

 private:
  void ImproveButton_OnPress() { OnImprovePress.Raise(*this, eraId, upgradeType); }
  void ImproveButton_OnRelease() { OnImproveRelease.Raise(*this, eraId, upgradeType); }

  Ref<Label> levelLabel;
  Ref<Label> upgradeNameLabel;
  Ref<Label> upgradeValueLabel;
  Ref<Label> nextUpgradePriceLabel;
  Ref<Image> upgradeIcon;
  Ref<UpgradeButton> improveButton;
  EraId eraId{};
  game::UpgradeType upgradeType{};
};

}  // namespace game
