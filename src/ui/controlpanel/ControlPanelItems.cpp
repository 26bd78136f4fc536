/*
 * Decides for the upgrade, bank, card and dungeon tabs whether something waits behind them, which
 * the base class asks through `HasNews` when it works out a badge. The bank and card tabs also
 * refresh on a service's event, since their news can change while the tab itself does not.
 */
#include "ui/controlpanel/ControlPanelItems.h"

#include <algorithm>

#include "battle/dungeon/DungeonsData.h"
#include "economy/cards/CardsService.h"
#include "economy/shop/ShopService.h"
#include "economy/upgrades/UpgradesHelper.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "ui/bank/BankHudElement.h"
#include "ui/hud/HudService.h"

namespace game {

bool UpgradesControlPanelItem::HasNews() const {
  constexpr UpgradeType upgradeTypes[] = {UpgradeType::BaseHealth, UpgradeType::FoodGenerating};
  const EraId era = Shared<RuntimeData>::Get().PlayerEraId();
  return std::ranges::any_of(upgradeTypes,
                             [era](UpgradeType type) { return UpgradesHelper::CanBuyUpgrade(era, type); });
}

void BankControlPanelItem::Init() {
  ControlPanelItem::Init();
  // The subscription hangs on the base class's scope, so the base `Shutdown` ends it and no
  // override is needed here.
  Shared<ShopService>::Get().OnResetFreeShopItem.Subscribe(WhileInited(), [this] { UpdateView(); });
}

bool BankControlPanelItem::HasNews() const {
  return Shared<HudService>::Get().GetHudElement<BankHudElement>(ShowHudElement())->HasFreeShopItem();
}

void CardsControlPanelItem::Init() {
  ControlPanelItem::Init();
  Shared<CardsService>::Get().OnAddCard.Subscribe(WhileInited(), [this] { UpdateView(); });
}

bool CardsControlPanelItem::HasNews() const {
  return Shared<CardsService>::Get().AnyCardAvailableForUpgrade();
}

bool OpenDungeonsControlItem::HasUnlockedDungeon() {
  return std::ranges::any_of(Shared<DungeonsData>::Get().DungeonSet, [](const auto& entry) {
    // An unlock index of 2 is met from timeline index 2 on; one key of the dungeon's type is then
    // enough.
    const BaseDungeonData& dungeon = *entry.second;
    return dungeon.UnlockTimelineIndex() <= Shared<SaveData>::Get().TimelineIndex &&
           Shared<RuntimeData>::Get().Keys[dungeon.KeyType()].GetAllKeysCount() >= 1;
  });
}

}  // namespace game
