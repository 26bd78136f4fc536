/*
 * Holds the identifiers of the gifts and plain records for their items and progress, with no logic
 * beyond an empty default label.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace engine {
class Sprite;
}

namespace game {

namespace GiftId {
inline constexpr const char* SheepGift = "sheep_gift";
inline constexpr const char* JeansGift = "jeans_gift";
inline constexpr const char* TShirtGift = "tshirt_gift";
inline constexpr const char* PopcornGift = "popcorn_gift";
inline constexpr const char* MilkGift = "milk_gift";
inline constexpr const char* DonutGift = "donut_gift";
}  // namespace GiftId

struct BaseGiftItemData {
  // Lets a derived item be deleted through a pointer to this base.
  virtual ~BaseGiftItemData() = default;
  virtual std::string GetLabel() const { return {}; }

  const Sprite* GiftItemSprite = nullptr;
  STORED_FIELDS(GiftItemSprite)
};

struct GiftProgressData {
  int CurrentCount = 0;
  int TotalCount = 0;
  int UpdateDeltaCount = 0;
};

struct GiftData {
  // Plain pointers that do not own the items, so the items must outlive this list.
  std::vector<const BaseGiftItemData*> GiftItemDatas;
};

}  // namespace game
