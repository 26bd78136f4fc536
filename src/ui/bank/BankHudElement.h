#pragma once

#include <vector>

#include "ui/hud/HudElement.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace game {

class BankCell;

/// The shop panel. It only shows what `ShopService` sells; the ticket counter comes and goes with it.
class BankHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, closeButton, contentView)

  HudElementType Type() const override { return HudElementType::Bank; }
  void Init() override;
  void Shutdown() override;
  void Show() override;
  void Hide() override;
  /// Opens any chest that was paid for and never taken.
  void Run() override;
  void UpdateView() override;

  bool HasFreeShopItem() const;

 private:
  void UpdateCells();
  void RemoveCell(BankCell& cell);

  Ref<Button> closeButton;
  Ref<ScrollView> contentView;
  std::vector<Ref<BankCell>> bankCells;
};

}  // namespace game
