/*
 * Keeps one entry for each unit type of the player's era and sets its look from the saved unlocks
 * and the player's resources. Init only notes the era; the entries are built by
 * CreateUnitsUiIfEmpty, or by UpdateView after a change of era. A press on an entry comes back
 * here, where the unlock is paid for, saved and announced before the looks are refreshed.
 */
#include "ui/upgrades/UnlockUnitsView.h"

#include "battle/session/Battlefield.h"
#include "core/entities/EntityExtensions.h"
#include "core/utilities/Collections.h"
#include "economy/eras/ErasData.h"
#include "engine/scene/Template.h"
#include "flow/save/SaveData.h"
#include "flow/state/BuyHelper.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/upgrades/UnlockUnitView.h"

namespace game {

void UnlockUnitsView::Init() { currentEraId = Shared<RuntimeData>::Get().PlayerEraId(); }

void UnlockUnitsView::CreateUnitsUiIfEmpty() {
  if (unlockUnitViews.empty()) CreateUnlockUnitViews(currentEraId);
}

void UnlockUnitsView::UpdateView() {
  const EraId era = Shared<RuntimeData>::Get().PlayerEraId();
  if (era != currentEraId) CreateUnlockUnitViews(era);
  for (const auto& entry : unlockUnitViews) {
    // Checked before the price, so that a unit already unlocked does not turn to the too expensive
    // look when gold runs low.
    if (Contains(Shared<SaveData>::Get().UnlockedUnits, entry->UnitType())) {
      entry->Unlock();
    } else {
      BuyHelper::IsEnoughResources(entry->Price()) ? entry->Enable() : entry->Disable();
    }
  }
}

void UnlockUnitsView::DestroyUnlockUnitViews() {
  // Removes all children of this object, not just the entries, so nothing else may be placed under
  // it.
  Object().DestroyChildren();
  unlockUnitViews.clear();
}

void UnlockUnitsView::CreateUnlockUnitViews(EraId era) {
  DestroyUnlockUnitViews();
  currentEraId = era;
  const EraData& data = Shared<ErasData>::Get()[era];
  for (UnitType type : data.UnitsTypes) {
    auto& entry = unlockUnitViewPrefab->Instantiate<UnlockUnitView>(&Object());
    entry.Init(era, type, TeamId::Player, data.GetUnlockPrice(type));
    entry.OnPress.Subscribe(*this, [this](EraId, UnitType pressed, TeamId, const Price& price) {
      BuyUnitView_OnPress(pressed, price);
    });
    unlockUnitViews.emplace_back(entry);
  }
}

void UnlockUnitsView::BuyUnitView_OnPress(UnitType unitType, const Price& price) {
  if (!BuyHelper::TryBuy(price)) return SoundHelper::PlayUiSound(SoundId::UiButtonBlock);
  SoundHelper::PlayUiSound(SoundId::Hover);
  // Saved before the request is posted, so that its handler already finds the new unit in the
  // list.
  Shared<SaveData>::Get().UnlockedUnits.push_back(unitType);
  Post(UpdateCurrentUnitsRequest{});
  // May rebuild the entries, and price refers to a field of the pressed one, so price must not be
  // used after this call.
  UpdateView();
}

}  // namespace game
