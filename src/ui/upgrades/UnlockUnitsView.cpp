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

void UnlockUnitsView::UpdateView() {
  const EraId era = Shared<RuntimeData>::Get().PlayerEraId();
  if (unlockUnitViews.empty() || era != currentEraId) CreateUnlockUnitViews(era);
  for (const auto& entry : unlockUnitViews) {
    if (Contains(Shared<SaveData>::Get().UnlockedUnits, entry->UnitType())) {
      entry->Unlock();
    } else {
      BuyHelper::IsEnoughResources(entry->Price()) ? entry->Enable() : entry->Disable();
    }
  }
}

void UnlockUnitsView::Shutdown() {
  Object().DestroyChildren();
  unlockUnitViews.clear();
}

void UnlockUnitsView::CreateUnlockUnitViews(EraId era) {
  Shutdown();
  currentEraId = era;
  const EraData& data = Shared<ErasData>::Get()[era];
  for (UnitType type : data.UnitsTypes) {
    auto& entry = unlockUnitViewPrefab->Instantiate<UnlockUnitView>(&Object());
    entry.Init(era, type, data.GetUnlockPrice(type));
    entry.OnPress.Subscribe(*this, [this](const UnlockUnitView& pressed) { Buy(pressed); });
    unlockUnitViews.emplace_back(entry);
  }
}

void UnlockUnitsView::Buy(const UnlockUnitView& entry) {
  if (!BuyHelper::TryBuy(entry.Price())) return SoundHelper::PlayUiSound(SoundId::UiButtonBlock);
  SoundHelper::PlayUiSound(SoundId::Hover);
  Shared<SaveData>::Get().UnlockedUnits.push_back(entry.UnitType());
  Post(UpdateCurrentUnitsRequest{});
  UpdateView();
}

}  // namespace game
