/*
 * Extends the shop tile with a waiting time, a chest lock and an ad button. UpdateAvailability
 * derives all of these from the shop's current state, and runs after a view update, an item
 * change, or a change of the reset state noticed in OnFrame.
 */
#include "ui/bank/FreeBankCellItem.h"

#include "core/Shared.h"
#include "economy/chests/ChestRewardsService.h"
#include "economy/shop/ShopService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/ads/AdsButton.h"
#include "ui/widgets/AmountTexts.h"
#include "ui/widgets/WarningPointer.h"

namespace game {

bool IsLockedChest(const BaseShopItem& item) {
  return dynamic_cast<const RewardChestShopItem*>(&item) &&
         !Shared<ChestRewardsService>::Get().IsRewardChestEnabled();
}

void FreeBankCellItem::UpdateView() {
  BankCellItem::UpdateView();
  UpdateAvailability();
}

void FreeBankCellItem::ChangeShopItem(const BaseShopItem& item) {
  // The base goes first, because it sets the item that UpdateAvailability reads.
  BankCellItem::ChangeShopItem(item);
  UpdateAvailability();
}

void FreeBankCellItem::OnFrame() {
  // An ad's reward may arrive after the purchase has been reported as failed.
  if (isUpdateTimer != Shared<ShopService>::Get().IsShopItemResets(ShopItem())) UpdateAvailability();
  // The remaining time is rewritten every frame while the item resets.
  if (isUpdateTimer) UpdateTimer();
}

void FreeBankCellItem::UpdateAvailability() {
  isUpdateTimer = Shared<ShopService>::Get().IsShopItemResets(ShopItem());
  const bool isLocked = IsLockedChest(ShopItem());
  const bool isReady = !isUpdateTimer && !isLocked;
  // A locked chest shows no countdown, even while it resets.
  timerLabel->Object().SetActive(isUpdateTimer && !isLocked);
  if (priceLabel) priceLabel->Object().SetActive(!isUpdateTimer);
  warningPointer->CustomUpdate(isReady);
  if (isUpdateTimer) UpdateTimer();

  // The ad button comes last, so that it can lock the button while no ad is loaded.
  adsButton->SetEnabled(false);
  button->IsInteractable = isReady;
  // Only items paid for by watching a video use the ad button; for others it stays disabled and
  // the plain button state stands.
  adsButton->SetEnabled(isReady && ShopItem().CostValue().CostType() == CostType::RewardedVideo);
}

void FreeBankCellItem::UpdateTimer() {
  const TimeSpan left = Shared<ShopService>::Get().GetFreeShopItemTimer(ShopItem().ShopItemType);
  timerLabel->SetText(ToLongClockFormat(left));
}

}  // namespace game
