/*
 * Shows the level, value and next price of one upgrade in one era, and passes the button's press
 * and release on as its own events without buying anything. It does not listen for changes, so
 * whoever alters the level or the player's resources has to call UpdateView.
 */
#include "ui/upgrades/UpgradeRow.h"

#include "economy/upgrades/UpgradesData.h"
#include "economy/upgrades/UpgradesHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/state/BuyHelper.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/widgets/PriceLook.h"
#include "ui/widgets/UpgradeButton.h"

namespace game {

UpgradeButton& UpgradeRow::ImproveButton() const { return *improveButton; }

void UpgradeRow::Init(EraId era, game::UpgradeType type) {
  // Stored first, because UpdateView at the end of this method and both button events read them.
  eraId = era;
  upgradeType = type;
  Object().Name = ToString(type);
  upgradeIcon->Sprite = Shared<UpgradesData>::Get().Get(era, type).Icon();
  // Comes after the sprite, whose size it takes.
  upgradeIcon->SetNativeSize();
  improveButton->OnPress.Subscribe(*this, [this] { ImproveButton_OnPress(); });
  improveButton->OnRelease.Subscribe(*this, [this] { ImproveButton_OnRelease(); });
  UpdateView();
}

void UpgradeRow::UpdateView() {
  const int level = Shared<RuntimeData>::Get().UpgradeLevels[upgradeType];
  const IUpgradeData& table = Shared<UpgradesData>::Get().Get(eraId, upgradeType);
  // Levels count from 0 in the data and from 1 on the label: level 0 reads "1".
  levelLabel->SetText(std::to_string(level + 1));
  upgradeNameLabel->SetText(Translate(table.GetNameAsString()));
  upgradeValueLabel->SetText(table.GetValueAsString(level, UpgradeFormatType::Default));

  // An empty result means that no next level is for sale, so there is no price to compare with the
  // player's resources.
  const std::optional<Price> price = UpgradesHelper::TryGetNextLevelPrice(eraId, upgradeType);
  nextUpgradePriceLabel->SetText(price ? price->ToString() : MaxText);
  if (price) ShowAffordable(*improveButton, *nextUpgradePriceLabel, BuyHelper::IsEnoughResources(*price));
}

}  // namespace game
