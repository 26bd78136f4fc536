/*
 * Counts what each kind of daily quest asks for. Resource and ad quests subscribe in `Init`, add
 * up what happens between calls, and hand over the sum in `TakeCount`, which sets it back to zero.
 * Spawn and defeat quests keep no sum: they count the entities that match their filter at the
 * moment of the call.
 */
#include "economy/quests/QuestKinds.h"

#include <cmath>

#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "economy/eras/ErasData.h"
#include "economy/upgrades/UpgradesHelper.h"
#include "flow/state/RuntimeData.h"
#include "sdk/ads/AdsService.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

void CollectedResourcesQuestData::Init() {
  RuntimeData& runtimeData = Shared<RuntimeData>::Get();
  // Measuring starts at the present stock, so what the player already owns does not count.
  initResourcesCount = runtimeData.GetResourceValue(type);
  accumulatedResourcesCount = 0;
  runtimeData.ResourceUpdated.Subscribe(tracking, [this](ResourceType changed) {
    if (changed == type) CountGain();
  });
}

void CollectedResourcesQuestData::CountGain() {
  const BigDouble stock = Shared<RuntimeData>::Get().GetResourceValue(type);
  // The baseline follows the stock down too: going from 100 to 130 counts 30, falling to 50 counts
  // nothing, and rising to 60 counts 10.
  const BigDouble gain = stock - std::exchange(initResourcesCount, stock);
  if (gain > 0) accumulatedResourcesCount += std::trunc(gain.ToDouble());
}

QuestProgressData CollectedResourcesQuestData::Generate() const {
  BigDouble scale = 1;
  if (type == ResourceType::Food) scale = UpgradesHelper::GetCurrentFoodGenerating(PlayerEra().EraId);
  // With an unlock price of 200 and a multiplier of 1.5, the goal is 300 gold.
  if (type == ResourceType::Gold) scale = PlayerEra().GetUnlockPrice(UnitType::Type2).Amount;
  return {0, std::trunc((scale * multiplier).ToDouble())};
}

std::string UnitsQuestData::HudTextWithUnit(EraId era, TeamId team) const {
  if (unitType == UnitType::None) return BaseQuestData::HudText();
  return BaseQuestData::HudText() + " " +
         Translate(Shared<EraUnitsData>::Get().Get(era, unitType, team).Name);
}

int UnitsQuestData::CountUnits(EcsFilter& units, TeamId team) const {
  int count = 0;
  for (int entity : units) {
    const bool isOfType =
        unitType == UnitType::None || GetComponent<Unit>(entity).UnitData->UnitType == unitType;
    if (isOfType && GetComponent<Team>(entity).Id == team) ++count;
  }
  return count;
}

std::string SpawnQuestData::HudText() const { return HudTextWithUnit(PlayerEra().EraId, TeamId::Player); }

double SpawnQuestData::TakeCount() { return CountUnits(*createdUnits, TeamId::Player); }

std::string DefeatQuestData::HudText() const { return HudTextWithUnit(EnemyEra().EraId, TeamId::Enemy); }

double DefeatQuestData::TakeCount() { return CountUnits(*fallenUnits, TeamId::Enemy); }

void WatchAdQuestData::Init() {
  videoFinished = 0;
  Shared<AdsService>::Get().OnRewardVideoFinished.Subscribe(tracking, [this] { ++videoFinished; });
}

}  // namespace game
