/*
 * Builds a titled group of shop tiles from its data and keeps them in a map keyed by slot index. A
 * purchase comes back from a tile as that key; the cell then looks for the slot's next offer, or
 * removes the tile when nothing is left. Init must run before the other methods, because they read
 * the data pointer it stores. When the last tile goes, the cell raises an event, and its owner may
 * destroy it in response.
 */
#include "ui/bank/BankCell.h"

#include "core/Shared.h"
#include "economy/shop/ShopService.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiRect.h"
#include "ui/bank/BankData.h"
#include "ui/bank/FreeBankCellItem.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {
namespace {

float HeightOf(const Component& part) { return UiRect::Of(part.Object()).Size().y; }

void Grow(BankCell& cell, float height) { UiRect::Of(cell.Object()).SetHeight(HeightOf(cell) + height); }

}  // namespace

void BankCell::Init(const BankCellData& data) {
  cellData = &data;
  headerImage->Color = data.HeaderColor;
  const auto* bonus = Shared<ShopService>::Get().ShopItemsSet.Find(data.FirstPurchaseShopItem);

  for (int slot = 0; slot < std::ssize(data.BankCellItemDatas); ++slot) {
    const BankCellItemData& itemData = data.BankCellItemDatas[slot];
    const BaseShopItem* offer = itemData.FindOffer();
    // A slot without an offer gets no tile, so the keys may have gaps: with slots 0 to 2 and
    // nothing for slot 1, the map holds 0 and 2.
    if (!offer) continue;
    auto& item = itemData.BankCellItemPrefab->Instantiate<BankCellItem>(&itemsTransform->Object());
    item.Init(itemData, *offer, bonus ? *bonus : nullptr);
    item.Hash = slot;
    item.OnItemBuy.Subscribe(*this, [this](int bought) { BankCell_OnItemBuy(bought); });
    bankCellItems.Add(slot, item);
  }
}

void BankCell::Shutdown() {
  for (const auto& [slot, item] : bankCellItems) item->Object().Destroy();
  bankCellItems.Clear();
}

void BankCell::UpdateView() {
  headerLabel->SetText(Translate(cellData->Header));
  if (descriptionLabel) descriptionLabel->SetText(Translate(cellData->Description));

  // Collected first and handled after the loop, because BankCell_OnItemBuy can remove entries from
  // the map being walked.
  std::vector<int> soldOut;
  for (const auto& [slot, item] : bankCellItems) {
    item->ShopItem().IsOpen() ? soldOut.push_back(slot) : item->UpdateView();
  }
  for (int slot : soldOut) BankCell_OnItemBuy(slot);
}

bool BankCell::HasFreeShopItem() const {
  for (const auto& [slot, item] : bankCellItems) {
    const BaseShopItem& offer = item->ShopItem();
    if (offer.IsResettable && !Shared<ShopService>::Get().IsShopItemResets(offer)) {
      return !IsLockedChest(offer);
    }
  }
  return false;
}

void BankCell::BankCell_OnItemBuy(int slot) {
  BankCellItem& bought = *bankCellItems[slot];
  // With no offer left the tile keeps its old item, and the check below removes it if that item is
  // open.
  if (const BaseShopItem* offer = cellData->BankCellItemDatas[slot].FindOffer()) {
    bought.ChangeShopItem(*offer);
  }
  if (bought.ShopItem().IsOpen()) RemoveItem(slot);

  for (const auto& [other, item] : bankCellItems) item->UpdateView();
  // Stays last: BankHudElement answers this event by destroying the cell.
  if (bankCellItems.IsEmpty()) OnBankCellEmpty.Raise(*this);
}

void BankCell::RemoveItem(int slot) {
  BankCellItem& item = *bankCellItems[slot];
  // The height is read before the tile is destroyed.
  Grow(*this, -HeightOf(item));
  item.Object().Destroy();
  bankCellItems.Remove(slot);
  Object().Parent()->GetComponent<Layout>().Rebuild();
}

void SpecialBankCell::Init(const BankCellData& data) {
  // The base creates the tiles whose heights are added here. A cell of height 200 with two tiles
  // of 150 becomes 500 high.
  BankCell::Init(data);
  for (const auto& [slot, item] : BankCellItems()) Grow(*this, HeightOf(*item));
}

}  // namespace game
