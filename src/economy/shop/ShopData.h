/*
 * Holds the skin tables of the shop, each a list of stored rows with a lookup by id on top. The
 * rows come from the data, and `ShopData::Init` then builds the lookups, so nothing can be found
 * before it has run.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "flow/data/DataSection.h"
#include "flow/data/ResourceType.h"
#include "flow/data/ShopItemType.h"

namespace engine {
class Sprite;
}

namespace game {

NAMED_ENUM(ShopPageId, None = 0, SkinsSoftCurrencyFirstPage = 1, SkinsSoftCurrencySecondPage = 2,
           SkinsRewardedVideoFirstPage = 20);
using ShopPageIdComparer = EnumComparer<ShopPageId>;
using ShopItemIdComparer = EnumComparer<ShopItemId>;

struct ShopItem {
  ShopItemId Id{};
  std::string ItemName;
  const Sprite* Icon = nullptr;
  int Price = 0;
  ResourceType PriceType{};
  STORED_FIELDS(Id, ItemName, Icon, Price, PriceType)
};

struct SoftCurrencySkinsPrice {
  ShopPageId Id{};
  std::vector<int> RouletteSpinPrices;
  int AdsBonusValue = 0;
  STORED_FIELDS(Id, RouletteSpinPrices, AdsBonusValue)
};

struct SkinByAdsPrice {
  // The same kind of id as in `ShopItem`, so one id can be looked up in both tables.
  ShopItemId Id{};
  int AdsCount = 0;
  STORED_FIELDS(Id, AdsCount)
};

/// A list of rows that are looked up by their `Id`.
template <class Row>
class RowsById {
 public:
  using Id = decltype(Row::Id);

  STORED_FIELDS(rows)

  /// Throws for a repeated id.
  void Init() {
    // Without this, a second `Init` would meet its own ids as repeated ones.
    lookup.Clear();
    for (const Row& row : rows) lookup.Add(row.Id, &row);
  }
  const Row& operator[](Id id) const { return *lookup[id]; }

 private:
  std::vector<Row> rows;
  // Points into `rows`, so adding or removing rows calls for a new `Init`.
  OrderedMap<Id, const Row*> lookup;
};

/// The tables of skins.
struct ShopData final : DataSection {
  RowsById<ShopItem> ShopItemsLookup;
  RowsById<SoftCurrencySkinsPrice> SoftCurrencySkinsPrices;
  RowsById<SkinByAdsPrice> SkinsByAdsPrices;
  STORED_FIELDS(ShopItemsLookup, SoftCurrencySkinsPrices, SkinsByAdsPrices)

  void Init() override {
    ShopItemsLookup.Init();
    SoftCurrencySkinsPrices.Init();
    SkinsByAdsPrices.Init();
  }
};

}  // namespace game
