#pragma once

#include "ui/bank/BankCellItem.h"

namespace game {

class AdsButton;
class WarningPointer;

/// A tile that is free or paid with an ad, and that shows its reset timer once taken.
class FreeBankCellItem final : public BankCellItem {
 public:
  STORED_FIELDS_EXTENDING(BankCellItem, timerLabel, adsButton, warningPointer)

  void UpdateView() override;
  void ChangeShopItem(const BaseShopItem& item) override;

 private:
  void OnFrame() override;
  void UpdateAvailability();
  void UpdateTimer();

  Ref<Label> timerLabel;
  Ref<AdsButton> adsButton;
  Ref<WarningPointer> warningPointer;
  bool isUpdateTimer = false;
};

/// Whether the item is a chest while the player may not have chests yet.
bool IsLockedChest(const BaseShopItem& item);

}  // namespace game
