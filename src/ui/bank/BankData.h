#pragma once

#include <string>
#include <vector>

#include "flow/data/DataSection.h"
#include "flow/data/ShopItemType.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class BaseShopItem;

/// A slot of a cell.
struct BankCellItemData {
  /// The alternatives, in order of preference.
  std::vector<ShopItemType> ShopItemTypes;
  const Template* BankCellItemPrefab = nullptr;
  Color ValueColor;
  bool IsPopular = false;
  STORED_FIELDS(ShopItemTypes, BankCellItemPrefab, ValueColor, IsPopular)

  /// The first alternative that is still on sale; null when there is none.
  const BaseShopItem* FindOffer() const;
};

/// A titled group of slots.
struct BankCellData {
  /// A text key, as is `Description`.
  std::string Header;
  Color HeaderColor;
  std::string Description;
  const Template* BankCellPrefab = nullptr;
  std::vector<BankCellItemData> BankCellItemDatas;
  /// A bonus that comes with the first purchase in the cell.
  ShopItemType FirstPurchaseShopItem{};
  Color FirstPurchaseColor;
  STORED_FIELDS(Header, HeaderColor, Description, BankCellPrefab, BankCellItemDatas, FirstPurchaseShopItem,
                FirstPurchaseColor)

  bool HasOffers() const;
};

/// What the bank shows, from top to bottom.
class BankData final : public DataSection {
 public:
  STORED_FIELDS(popularPrefab, bankCellDatas)

  const Template& PopularPrefab() const { return *popularPrefab; }
  const std::vector<BankCellData>& BankCellDatas() const { return bankCellDatas; }

 private:
  const Template* popularPrefab = nullptr;
  std::vector<BankCellData> bankCellDatas;
};

}  // namespace game
