#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class UiRect;
}  // namespace engine

namespace game {

class BankCellItem;
struct BankCellData;

/// A titled group of tiles. A tile whose item is gone for good takes the next alternative, or leaves.
class BankCell : public Component {
 public:
  STORED_FIELDS(headerLabel, headerImage, descriptionLabel, itemsTransform)

  /// Keeps a reference to the data.
  virtual void Init(const BankCellData& data);
  virtual void UpdateView();
  virtual void Shutdown();

  bool HasFreeShopItem() const;
  /// By the index of their slot.
  const OrderedMap<int, Ref<BankCellItem>>& BankCellItems() const { return bankCellItems; }

  /// The last tile has left.
  Event<BankCell&> OnBankCellEmpty;

 private:
  void BankCell_OnItemBuy(int slot);
  void RemoveItem(int slot);

  Ref<Label> headerLabel;
  Ref<Image> headerImage;
  Ref<Label> descriptionLabel;
  Ref<UiRect> itemsTransform;

  const BankCellData* cellData = nullptr;
  OrderedMap<int, Ref<BankCellItem>> bankCellItems;
};

/// A cell whose tiles stand one below the other, and that is as high as they need.
class SpecialBankCell final : public BankCell {
 public:
  void Init(const BankCellData& data) override;
};

}  // namespace game
