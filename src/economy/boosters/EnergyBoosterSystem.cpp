/*
 * Offers free food in battle, at most a set number of times within a window that opens with the
 * first claim. Run moves the offer along: a battle without an offer brings one, ApplyEvent on its
 * entity leads to Claim, and the return to base leads to Withdraw. The entity itself marks that
 * this battle has had its offer. Claims and the window's start are kept in the save data, while
 * skipBoosterCount lives in the system and decides how generous the next offer is.
 */
#include "economy/boosters/EnergyBoosterSystem.h"

#include "economy/DailyReset.h"
#include "economy/upgrades/UpgradesHelper.h"
#include "flow/data/EconomicsData.h"
#include "flow/remote/RemoteConfigsService.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/boosters/EnergyBoosterHudElement.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/hud/HudService.h"

namespace game {
namespace {

const EnergyBoosterData& EnergyTuning() { return Shared<EconomicsData>::Get().EnergyBooster; }
HudService& Hud() { return Shared<HudService>::Get(); }

}  // namespace

void EnergyBoosterSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  isEnergyBoosterActive = CheckBoosterActivity();
}

void EnergyBoosterSystem::Run(EcsSystems&) {
  const GameplayState state = Shared<RuntimeData>::Get().GameplayState;
  if (!isEnergyBoosterActive) {
    isEnergyBoosterActive = CheckBoosterActivity();
  } else if (state == GameplayState::Base && !boosters->IsEmpty()) {
    Withdraw();
  } else if (state == GameplayState::Battle && boosters->IsEmpty()) {
    // The flag is checked again only while there is no offer. A claim that uses up the limit
    // therefore doesn't keep Withdraw from removing the entity at the base.
    isEnergyBoosterActive = CheckBoosterActivity();
    if (isEnergyBoosterActive) Offer();
  } else if (state == GameplayState::Battle && Has<ApplyEvent>(boosters->First())) {
    Claim(boosters->First());
  }
}

// Also updates the save data: once the cooldown has passed since the first claim, the window is
// closed and the count starts over. With a limit of 2 and a cooldown of 60 minutes, claims at
// 10:00 and 10:20 allow the next offer from 11:00, not 11:20.
bool EnergyBoosterSystem::CheckBoosterActivity() {
  SaveData& save = Shared<SaveData>::Get();
  const RemoteConfigsService& remote = Shared<RemoteConfigsService>::Get();
  std::optional<DateTime>& windowStart = save.FirstTimeGetEnergyBoosterUtc;
  // Must come before the comparison, since a start in the future would give negative minutes and
  // hold the booster back for longer than the cooldown.
  BringBackFutureStart("FirstTimeGetEnergyBoosterUtc", windowStart);
  if (windowStart && (UtcNow() - *windowStart).TotalMinutes() >= remote.EnergyBoosterCooldownMinutes()) {
    windowStart.reset();
    save.GetEnergyBoosterCount = 0;
  }
  return save.ProfitableBattleCount >= EnergyTuning().ActivateBattleCount &&
         save.GetEnergyBoosterCount < remote.EnergyBoosterCount();
}

void EnergyBoosterSystem::Offer() const {
  // The comparison is strict: with a threshold of 2, the higher coefficient applies from a count
  // of 3.
  const bool isGenerous = skipBoosterCount > EnergyTuning().EnableHightCoefficientCount;
  const float seconds = isGenerous ? EnergyTuning().HightCoefficient : EnergyTuning().DefaultCoefficient;
  const BigDouble foodPerSecond =
      UpgradesHelper::GetCurrentFoodGenerating(Shared<RuntimeData>::Get().PlayerEraId());
  // The coefficient is the number of seconds of food production given, and fractions are dropped.
  // At 1.5 food a second, 30 seconds give 45, which a minimum of 50 raises to 50.
  const int amount = static_cast<int>((foodPerSecond * seconds).ToDouble());
  Post(EnergyBooster{std::max(amount, EnergyTuning().MinEnergyCount)});
  Hud().ShowHudElement(HudElementType::EnergyBooster);
}

/// The entity stays, so that the battle brings no second offer.
void EnergyBoosterSystem::Claim(int entity) {
  const int amount = GetComponent<EnergyBooster>(entity).Amount;
  const auto& button = *Hud().GetHudElement<EnergyBoosterHudElement>(HudElementType::EnergyBooster);
  Shared<UiCollectCurrencyService>::Get().FlyCurrency(ResourceType::Food, amount, amount,
                                                      button.StartFlyTransform().Position());
  SoundHelper::PlayUiSound(SoundId::UiButtonActivated);
  Hud().HideHudElement(HudElementType::EnergyBooster);
  // Without this, Run would claim the same offer again in the next frame.
  RemoveComponent<ApplyEvent>(entity);

  SaveData& save = Shared<SaveData>::Get();
  // The count is compared before it goes up, so only the first claim of a window sets its start.
  if (save.GetEnergyBoosterCount++ == 0) save.FirstTimeGetEnergyBoosterUtc = UtcNow();
  skipBoosterCount = 0;
}

// Runs at the base for claimed and unclaimed offers alike, and clears the way for an offer in the
// next battle.
void EnergyBoosterSystem::Withdraw() {
  RemoveAllEntities(*boosters);
  Hud().HideHudElement(HudElementType::EnergyBooster);
  ++skipBoosterCount;
}

}  // namespace game
