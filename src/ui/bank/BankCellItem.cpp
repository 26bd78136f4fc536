/*
 * Shows one shop item as a tile and carries out its purchase. Init sets the item and the optional
 * first-purchase bonus, and the update methods redraw the tile from those two pointers. A click
 * goes through Buy to the shop service, whose result arrives in OnPurchaseEnded. That method
 * grants the bonus, sends the currency icons flying and lastly tells the cell through OnItemBuy,
 * so the cell can swap the item or remove the tile.
 */
#include "ui/bank/BankCellItem.h"

#include <cmath>
#include <limits>

#include "core/IdleGameFormat.h"
#include "core/Shared.h"
#include "economy/shop/ShopService.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/bank/BankData.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/widgets/AmountTexts.h"
#include "ui/widgets/Bindings.h"

namespace game {
namespace {

// Null for a null item as well as for an item that is not currency, so callers need no check of
// their own.
const CurrencyShopItem* AsCurrency(const BaseShopItem* item) {
  return dynamic_cast<const CurrencyShopItem*>(item);
}

std::string PriceText(const BaseCostValue& cost) {
  // A price in gold has no text of its own.
  if (const auto* coins = dynamic_cast<const CoinsCostValue*>(&cost)) {
    return AmountText(ResourceType::Gold, coins->CoinsValue);
  }
  return Translate(cost.GetCurrencyValue());
}

int FlyingIconCount(const CurrencyShopItem& item) {
  const BigDouble value = item.Value();
  // Gold uses the exponent of its amount, so that huge sums do not ask for as many icons: an
  // exponent of 6 gives 6. Other resources round up, so 2.5 gives 3.
  const double count = item.ResourceType == ResourceType::Gold ? static_cast<double>(value.Exponent())
                                                               : std::ceil(value.ToDouble());
  // Capped before the cast, since converting a double beyond the range of int is undefined.
  return static_cast<int>(std::min<double>(count, std::numeric_limits<int>::max()));
}

}  // namespace

void BankCellItem::Init(const BankCellItemData& cellItemData, const BaseShopItem& item,
                        const BaseShopItem* bonus) {
  firstPurchaseShopItem = bonus;
  if (valueLabel) valueLabel->Color = cellItemData.ValueColor;
  if (cellItemData.IsPopular) {
    Shared<BankData>::Get().PopularPrefab().Instantiate(&popularTransform->Object());
  }
  // Comes before the refresh callbacks are set up, because UpdateAffordability dereferences the
  // shop item. The call is virtual, so a FreeBankCellItem also sets its availability here.
  ChangeShopItem(item);
  UpdateFirstPurchase();
  for (ResourceType resource : {ResourceType::Gold, ResourceType::Gem}) {
    KeepFresh(
        *this, [this] { UpdateAffordability(); }, resource);
  }
}

void BankCellItem::OnEnable() {
  // The click itself is silent because Buy picks the sound according to whether the price can be
  // paid.
  OnClick(
      WhileRunning(), *button, [this] { Buy(); }, SoundId::None);
}

void BankCellItem::UpdateView() {
  UpdateValueLabel();
  if (priceLabel) priceLabel->SetText(PriceText(shopItem->CostValue()));
  UpdateFirstPurchase();
  UpdateAffordability();
}

// Does not touch the bonus or the grey price; those follow in UpdateView, which the cell calls on
// its remaining tiles after a swap.
void BankCellItem::ChangeShopItem(const BaseShopItem& item) {
  shopItem = &item;
  Object().Name = ToString(item.ShopItemType);
  UpdateValueLabel();
  if (priceLabel) priceLabel->SetText(PriceText(item.CostValue()));
  // An item without a sprite leaves the previous picture in place.
  if (!item.ShopItemSprite) return;
  contentImage->Sprite = item.ShopItemSprite;
  contentImage->SetNativeSize();
}

void BankCellItem::UpdateValueLabel() {
  if (!valueLabel) return;
  if (const CurrencyShopItem* currency = AsCurrency(shopItem)) {
    valueLabel->SetText(AmountText(currency->ResourceType, currency->Value()));
  } else if (const auto* chest = dynamic_cast<const RewardChestShopItem*>(shopItem)) {
    valueLabel->SetText(Translate(chest->ValueText));
  }
}

void BankCellItem::UpdateFirstPurchase() {
  if (!firstPurchase) return;
  // The badge shows only while there is a bonus that has not been opened. Its text is written only
  // for a currency bonus.
  firstPurchase->SetActive(firstPurchaseShopItem && !firstPurchaseShopItem->IsOpen());
  if (const CurrencyShopItem* bonus = AsCurrency(firstPurchaseShopItem)) {
    firstPurchaseLabel->SetText(fmt::format("+{} <sprite index={}>", ToIdleGameFormat(bonus->Value()),
                                            SpriteIndexOf(bonus->ResourceType)));
  }
}

void BankCellItem::UpdateAffordability() {
  if (priceImage) {
    priceImage->IsGrey = !Shared<ShopService>::Get().CanPurchase(shopItem->CostValue(), *shopItem);
  }
}

void BankCellItem::Buy() {
  ShopService& shop = Shared<ShopService>::Get();
  const BaseCostValue& cost = shopItem->CostValue();
  SoundHelper::PlayUiSound(shop.CanPurchase(cost, *shopItem) ? SoundId::UiButtonDoubleClick
                                                             : SoundId::UiButtonBlock);
  if (const CurrencyShopItem* currency = AsCurrency(shopItem)) {
    // Has to be matched by DisableFakeCounter with the same sender and resource, which
    // OnPurchaseEnded does at once on failure and after the flight on success.
    Shared<UiCollectCurrencyService>::Get().EnableFakeCounter(this, currency->ResourceType);
  }
  shop.BuyProduct(*shopItem, cost, *this, [this](const PurchaseResult& result) { OnPurchaseEnded(result); });
}

bool BankCellItem::GrantBonus() const {
  if (!firstPurchaseShopItem || firstPurchaseShopItem->IsOpen()) return false;
  firstPurchaseShopItem->Open(OpenItemMethodType::Free);
  return true;
}

void BankCellItem::OnPurchaseEnded(const PurchaseResult& result) {
  const bool isBought = result.purchaseResultState == PurchaseResultState::OK;
  // The order of the conditions matters: GrantBonus opens the bonus, so it must run only after a
  // successful purchase. A bonus that is not currency is still granted but gives null here, as it
  // has nothing to fly.
  const CurrencyShopItem* bonus = isBought && GrantBonus() ? AsCurrency(firstPurchaseShopItem) : nullptr;

  if (const CurrencyShopItem* currency = AsCurrency(result.shopContentItem)) {
    auto& flights = Shared<UiCollectCurrencyService>::Get();
    const ResourceType resource = currency->ResourceType;
    // The tile may be gone before its icons land.
    const auto release = [&flights, sender = this, resource] {
      flights.DisableFakeCounter(sender, resource);
    };
    if (!isBought) return release();
    // A bonus joins the flight only if it is of the same resource. For 100 gems with a bonus of 50
    // gems, 150 are flown, while the number of icons still comes from the 100.
    const BigDouble extra = bonus && bonus->ResourceType == resource ? bonus->Value() : 0;
    flights.FlyCurrency(resource, currency->Value() + extra, FlyingIconCount(*currency), Object().Position(),
                        release);
  }
  // Stays last, because the cell may destroy this tile while handling the event.
  if (isBought) OnItemBuy.Raise(Hash);
}

}  // namespace game
