/*
 * Does what a player does between battles: answers dialogs, collects free items, upgrades, evolves
 * and enters the dungeon. The game's state decides what is worth doing, and taps carry it out.
 * Most errands go through Press, which opens a tab, taps a button and, on failure, shuns that tab
 * until AfterBattle. Each errand returns whether it did something, so that DoNext can go on to the
 * next kind and the caller can start a battle when all return false.
 */
#include "playtest/driver/Errands.h"

#include "core/utilities/Collections.h"
#include "economy/cards/CardsService.h"
#include "economy/eras/ErasData.h"
#include "economy/shop/ShopService.h"
#include "economy/upgrades/UpgradesHelper.h"
#include "flow/save/SaveData.h"
#include "flow/state/BuyHelper.h"
#include "flow/state/RuntimeData.h"
#include "playtest/driver/Playtest.h"
#include "ui/screens/UiService.h"

namespace playtest {

using namespace game;

namespace {

/// The seconds that a button gets to slide in, and that a press gets to show its effect.
constexpr float ButtonPatience = 3;
constexpr float GlanceSeconds = 0.3f;

/// In order of precedence.
constexpr std::array DialogButtons{"AcceptTerms",   "GiveConsent",        "CloseAd",      "NoThanks",
                                   "TapToContinue", "ClaimDungeonReward", "AcceptDefeat", "OpenChest",
                                   "ContinueChest", "ContinueCard",       "ClaimQuest"};

/// Nothing that costs more than this share of the next era is worth buying before it.
constexpr double WorthwhileShare = 0.2;
/// What a unit type and the base's health are worth against food of the same price.
constexpr double UnitWorth = 2.5;
constexpr double HealthWorth = 0.4;

struct Offer {
  std::string Button;
  Price Cost;
  /// The cost over the worth.
  BigDouble Burden;
};

// Lists what the upgrades tab can sell now, affordable or not. At a price of 100 each, food has a
// burden of 100, health 250 and a unit 40, so the unit would come first.
std::vector<Offer> UpgradeOffers() {
  std::vector<Offer> offers;
  const EraData& era = PlayerEra();
  for (const auto& [type, worth] :
       {std::pair{UpgradeType::FoodGenerating, 1.0}, {UpgradeType::BaseHealth, HealthWorth}}) {
    // Without a next level there is no price, and so no offer.
    if (const auto price = UpgradesHelper::TryGetNextLevelPrice(era.EraId, type)) {
      offers.push_back({fmt::format("{}/Improve", type), *price, price->Amount / worth});
    }
  }
  for (UnitType type : era.UnitsTypes) {
    // Only the first locked unit is offered, since one button serves for unlocking.
    if (Contains(Shared<SaveData>::Get().UnlockedUnits, type)) continue;
    offers.push_back({"UnlockUnit", era.GetUnlockPrice(type), era.GetUnlockPrice(type).Amount / UnitWorth});
    break;
  }
  return offers;
}

}  // namespace

bool Errands::IsAtBase() {
  const RuntimeData* runtime = Shared<RuntimeData>::Find();
  // The null check comes first, so the services after it are asked only when a game is running.
  // While input is off this is false, and the caller waits for another turn.
  return runtime && runtime->GameMode == GameMode::MainGameplay &&
         runtime->GameplayState == GameplayState::Base && Shared<UiService>::Get().IsInputEnabled();
}

bool Errands::AnswerDialogs() {
  const std::vector<UiSighting> sightings = InspectUi();
  // The outer loop runs over the names, so their order decides and not the order on screen. A
  // sighting without a touch point is passed over.
  for (const char* name : DialogButtons) {
    const auto isIt = [&](const UiSighting& sighting) {
      return sighting.TouchPoint && sighting.Name == name;
    };
    if (std::ranges::any_of(sightings, isIt) && game.TryTap(Target::Object(name))) return true;
  }
  return game.FollowTutorial();
}

bool Errands::DoNext() {
  // An open screen is closed before anything else. True is returned even if the tap misses, so
  // that no battle is started with the screen still open.
  if (Shared<UiService>::Get().CurrentScreenType() != UiScreenType::None) {
    game.TryTap(Target::Object("Close"));
    return true;
  }
  // The first errand that succeeds ends the turn. Evolving comes before shopping, so that gold for
  // the next era isn't spent on upgrades once there is enough.
  return VisitBank() || UpgradeCard() || Evolve() || Shop() || EnterDungeon();
}

void Errands::AfterBattle(bool wasBeatenInDungeon) {
  shunnedTabs.clear();
  // Kept until another dungeon defeat replaces it, so the dungeon is left alone until the player's
  // era changes.
  if (wasBeatenInDungeon) eraOfDungeonDefeat = PlayerEra().EraId;
}

bool Errands::OpenTab(const std::string& name) {
  // Only the open tab shows its title.
  const auto isOpen = [&] { return game.See(Target::Object(name + "Tab/Title")).has_value(); };
  // A tab that is already open isn't tapped again.
  return isOpen() || (game.TryTap(Target::Object(name + "Tab")) && game.WaitUntil(isOpen, 1));
}

bool Errands::Press(const std::string& tab, const std::string& button) {
  if (shunnedTabs.contains(tab)) return false;
  const bool isPressed = OpenTab(tab) && game.TryTap(Target::Object(button), ButtonPatience);
  if (isPressed) {
    game.Wait(GlanceSeconds);
  } else {
    // Shuns the whole tab, so a button that can't be found costs its wait once per battle and not
    // on every turn.
    shunnedTabs.insert(tab);
  }
  return isPressed;
}

/// Takes the free gems and gold, and spends gems on the cheapest chest.
bool Errands::VisitBank() {
  const auto& shop = Shared<ShopService>::Get();
  using enum ShopItemType;
  for (ShopItemType type : {HardCurrency1, FreeSoftCurrency, RewardChestSilver}) {
    const BaseShopItem* item = shop.ShopItemsSet[type];
    if (item->IsAvailable() && shop.CanPurchase(item->CostValue(), *item)) {
      // Returns even when the press fails: the tab is then shunned, and trying the other items
      // would be pointless.
      return Press("Bank", ToString(type));
    }
  }
  return false;
}

bool Errands::UpgradeCard() {
  const auto& cards = Shared<CardsService>::Get();
  for (const auto& [type, progress] : cards.PassiveCardsProgress) {
    if (!cards.CanUpgradeLevel(type)) continue;
    // Takes two taps: the card, then its upgrade button. If only the second fails, the tab isn't
    // shunned.
    return Press("Cards", ToString(type)) && game.TryTap(Target::Object("UpgradeCard"), ButtonPatience);
  }
  return false;
}

bool Errands::Evolve() {
  // Within a timeline the price alone decides. In its last era the way on is travel, which needs
  // the last enemy beaten and a further timeline.
  if (const EraData* next = NextEra()) {
    return BuyHelper::IsEnoughResources(next->EvolvePrice) && Press("Map", "EvolveNow");
  }
  const bool isLastEnemyBeaten = Contains(Shared<SaveData>::Get().WinEnemyEras, CurrentTimelineEras().back());
  return isLastEnemyBeaten && HasNextTimeline() && Press("Map", "Travel");
}

bool Errands::Shop() {
  std::vector<Offer> offers = UpgradeOffers();
  std::ranges::sort(offers, std::less<>(), &Offer::Burden);
  for (const Offer& offer : offers) {
    // The offers are sorted, so all the rest are over the limit too. It applies to burden, not
    // cost: if the next era costs 1000 the limit is 200, so a unit for 400 (burden 160) passes and
    // health for 100 (burden 250) doesn't. The last era has no limit.
    if (NextEra() && offer.Burden > NextEra()->EvolvePrice.Amount * WorthwhileShare) break;
    // Goes on to the next offer, which may cost less in spite of its higher burden.
    if (!BuyHelper::IsEnoughResources(offer.Cost)) continue;
    const bool isBought = Press("Upgrades", offer.Button);
    // Adds 1 only for a press that worked. Autoplay reads the count and resets it when a battle
    // starts.
    Purchases += isBought;
    return isBought;
  }
  return false;
}

bool Errands::EnterDungeon() {
  const bool hasKey = Shared<RuntimeData>::Get().Keys[KeyType::UndeadKey].GetFreeKeysCount() > 0;
  // Needs a free key, a timeline after the first, and no dungeon defeat in the current era.
  if (!hasKey || Shared<SaveData>::Get().TimelineIndex == 0 || eraOfDungeonDefeat == PlayerEra().EraId) {
    return false;
  }
  return Press("Dungeons", "OpenDungeon") && game.TryTap(Target::Object("EnterWithKey"), ButtonPatience);
}

}  // namespace playtest
