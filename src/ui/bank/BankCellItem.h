#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class UiRect;
}  // namespace engine

namespace game {

class BaseShopItem;
struct BankCellItemData;
struct PurchaseResult;

/// The tile of one slot of the bank. Its object is named after the shop item that it offers.
class BankCellItem : public Component {
 public:
  STORED_FIELDS(button, priceLabel, priceImage, contentImage, valueLabel, popularTransform, firstPurchase,
                firstPurchaseLabel)

  /// `bonus` may be null.
  virtual void Init(const BankCellItemData& cellItemData, const BaseShopItem& item,
                    const BaseShopItem* bonus);
  virtual void UpdateView();
  virtual void ChangeShopItem(const BaseShopItem& item);
  virtual void UpdateValueLabel();

  const BaseShopItem& ShopItem() const { return *shopItem; }

  /// The tile's key in its cell: the index of its slot.
  int Hash = 0;
  /// After every successful purchase, with the key.
  Event<int> OnItemBuy;

 protected:
  Ref<Button> button;
  Ref<Label> priceLabel;

 private:
  void OnEnable() override;
  void UpdateFirstPurchase();
  void UpdateAffordability();
  void Buy();
  void OnPurchaseEnded(const PurchaseResult& result);
  /// Whether there was still a bonus to grant.
  bool GrantBonus() const;

  /// Turns grey while the price cannot be paid; optional.
  Ref<Image> priceImage;
  Ref<Image> contentImage;
  Ref<Label> valueLabel;
  Ref<UiRect> popularTransform;
  Ref<SceneObject> firstPurchase;
  Ref<Label> firstPurchaseLabel;

  const BaseShopItem* shopItem = nullptr;
  const BaseShopItem* firstPurchaseShopItem = nullptr;
};

}  // namespace game
