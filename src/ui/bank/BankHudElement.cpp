/*
 * Runs the shop panel: it creates a cell for each group that has something to sell, refreshes the
 * cells and drops those that run empty. Init builds the list, and RemoveCell is the one way out of
 * it, both for an emptied cell and at shutdown. While the panel is shown, a reset of free items
 * refreshes the cells, and waiting reward chests get their screen.
 */
#include "ui/bank/BankHudElement.h"

#include <algorithm>

#include "core/Shared.h"
#include "economy/chests/ChestRewardsService.h"
#include "economy/shop/ShopService.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "ui/bank/BankCell.h"
#include "ui/bank/BankData.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/hud/HudService.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {

void BankHudElement::Init() {
  HudElement::Init();
  OnClick(WhileInited(), *closeButton, [] { ControlPanelHudElement::Get().ReturnToDefaultPanel(); });

  for (const BankCellData& data : Shared<BankData>::Get().BankCellDatas()) {
    // A group with no offers now is left out until the next Init.
    if (!data.HasOffers()) continue;
    auto& cell = data.BankCellPrefab->Instantiate<BankCell>(&contentView->Content->Object());
    cell.Init(data);
    cell.OnBankCellEmpty.Subscribe(WhileInited(), [this](BankCell& empty) { RemoveCell(empty); });
    bankCells.emplace_back(cell);
  }
}

void BankHudElement::Shutdown() {
  HudElement::Shutdown();
  while (!bankCells.empty()) RemoveCell(*bankCells.back());
}

void BankHudElement::Show() {
  HudElement::Show();
  // Calls UpdateCells and not UpdateView, so a reset does not scroll the player back to the top.
  Shared<ShopService>::Get().OnResetFreeShopItem.Subscribe(WhileShown(), [this] { UpdateCells(); });
  Shared<HudService>::Get().ShowHudElement(HudElementType::TicketResource);
}

void BankHudElement::Hide() {
  HudElement::Hide();
  Shared<HudService>::Get().HideHudElement(HudElementType::TicketResource);
}

void BankHudElement::Run() {
  if (!IsShown() || Shared<ChestRewardsService>::Get().RewardChestsCount() == 0) return;
  UiService& ui = Shared<UiService>::Get();
  // Waits until no other screen is open and input is enabled; otherwise the next Run tries again.
  if (ui.CurrentScreenType() == UiScreenType::None && ui.IsInputEnabled()) {
    ui.ChangeActiveScreen(UiScreenType::RewardChest);
  }
}

void BankHudElement::UpdateView() {
  contentView->ScrollToTop();
  UpdateCells();
}

bool BankHudElement::HasFreeShopItem() const {
  return std::ranges::any_of(bankCells, [](const auto& cell) { return cell->HasFreeShopItem(); });
}

// A cell that finds its last tile sold out is erased during its own update. Erasing index 2 only
// shifts later cells, which have been visited, and the loop goes on with 1.
void BankHudElement::UpdateCells() {
  // Backwards, because a cell may leave the list.
  for (auto i = std::ssize(bankCells) - 1; i >= 0; --i) bankCells[i]->UpdateView();
}

void BankHudElement::RemoveCell(BankCell& cell) {
  std::erase_if(bankCells, [&cell](const auto& other) { return other.Get() == &cell; });
  // Shutdown destroys the tiles through the cell, so it has to come before the cell's own object
  // is destroyed.
  cell.Shutdown();
  cell.Object().Destroy();
}

}  // namespace game
