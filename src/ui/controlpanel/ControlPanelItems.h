#pragma once

#include "ui/controlpanel/ControlPanelItem.h"

namespace game {

class StartBattleControlPanelItem final : public ControlPanelItem {};

/// Its badge tells that an upgrade can be bought.
class UpgradesControlPanelItem final : public ControlPanelItem {
 private:
  bool HasNews() const override;
};

/// Its badge tells that something free waits in the bank.
class BankControlPanelItem final : public ControlPanelItem {
 public:
  void Init() override;

 private:
  bool HasNews() const override;
};

/// Its badge tells that a card can be upgraded.
class CardsControlPanelItem final : public ControlPanelItem {
 public:
  void Init() override;

 private:
  bool HasNews() const override;
};

/// Its badge tells that a dungeon is open and that the player has a key to it.
class OpenDungeonsControlItem final : public ControlPanelItem {
 public:
  static bool HasUnlockedDungeon();

 private:
  bool HasNews() const override { return HasUnlockedDungeon(); }
};

}  // namespace game
