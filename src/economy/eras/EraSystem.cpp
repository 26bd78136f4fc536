/*
 * Carries out the requests to move a side to another era. A move of the player swaps the scenery,
 * puts the enemy back to the first era and wipes the progress made, while a move of the enemy
 * changes only its own index and scenery. The indexes and unlock lists live in `SaveData`, and
 * other systems learn of a change through posted requests and `EraChangedEvent`. Player moves run
 * as routines, and none is accepted while `timelineChange` is active.
 */
#include "economy/eras/EraSystem.h"

#include "battle/session/Battlefield.h"
#include "core/CoroutineService.h"
#include "core/spatial/Team.h"
#include "core/utilities/Collections.h"
#include "economy/eras/EraRequests.h"
#include "economy/eras/ErasData.h"
#include "economy/resources/ResourceGenerator.h"
#include "economy/resources/ResourcesData.h"
#include "economy/upgrades/ApplyUpgradeRequest.h"
#include "engine/scene/Scenes.h"
#include "flow/save/SaveData.h"
#include "flow/save/SaveProgressRequest.h"
#include "flow/state/RuntimeData.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/hud/HudService.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/screens/UiService.h"
#include "ui/transitions/LoadingTransition.h"
#include "ui/transitions/TransitionRoutines.h"

namespace game {
namespace {

constexpr float EvolveSeconds = 0.35f;
constexpr float TravelSeconds = 1;

SaveData& Save() { return Shared<SaveData>::Get(); }
RuntimeData& Runtime() { return Shared<RuntimeData>::Get(); }

void SendEraEvent(std::string_view key, const auto& detail, const EventValues& values = {}) {
  // The timeline goes out counted from 0, so the first one reads `key_t0_era_detail`.
  Shared<GameAnalyticsService>::Get().SendEvent(
      fmt::format("{0}_t{1}_{2}_{3}", key, Save().TimelineIndex, Runtime().PlayerEraId(), detail), values);
}

void InitUnlockedEnemyEras() {
  // Only an empty list is filled, so the eras unlocked in a loaded save stay as they are.
  if (Save().UnlockedEnemyEras.empty()) Save().UnlockedEnemyEras.push_back(Runtime().EnemyEraId());
}

void InitUnlockedUnitsInEra() {
  const EraData& era = PlayerEra();
  for (UnitType type : era.UnitsTypes) {
    // A type without an unlock price is free and is owned from the start. `AddUnique` keeps a
    // loaded save from getting it twice.
    if (era.GetUnlockPrice(type).IsEmpty()) AddUnique(Save().UnlockedUnits, type);
  }
}

void ResetResources() {
  const auto& kept = Shared<ResourcesData>::Get().SaveOnResetResources;
  for (ResourceType type : EnumValuesButNone<ResourceType>()) {
    if (!Contains(kept, type)) Runtime().ChangeResourceValue(type, 0);
  }
}

void ResetUpgrades() {
  for (auto& [type, level] : Runtime().UpgradeLevels) {
    level = 0;
    // Setting the level alone does not apply it, so a request goes out for each type.
    Post(ApplyUpgradeRequest{type});
  }
}

// Needs both era indexes to be set already, since the lists are refilled from the current eras.
// Each list is cleared before its refill: `InitUnlockedEnemyEras` would leave a list with old
// entries alone.
void ResetProgress() {
  ResetResources();
  Save().UnlockedUnits.clear();
  InitUnlockedUnitsInEra();
  Save().UnlockedEnemyEras.clear();
  InitUnlockedEnemyEras();
  Save().WinEnemyEras.clear();
  ResetUpgrades();
}

void SetEnemyEra(int index) {
  Save().EnemyEraIndex = index;
  Post(ReplaceEnemyBuildingRequest{});
  Post(ReplaceDecorationsRequest{});
}

/// The player starts over in that era, against the timeline's first enemy.
void BeginPlayerEra(int index) {
  // The index is written first because everything after it works on the current era.
  // `ResetProgress` comes last, when the enemy's index is back at 0 too.
  Save().PlayerEraIndex = index;
  Post(ReplacePlayerBuildingRequest{});
  Post(ResetAllResourceGeneratorsRequest{});
  SetEnemyEra(0);
  Post(UpdateCurrentUnitsRequest{});
  ResetProgress();
}

void CreateEraChangedEvent() { Post(EraChangedEvent{}); }

void AdvanceEnemy() {
  // A win is reported once for each era. Beating the same era again sends nothing and leaves the
  // battle count running.
  if (AddUnique(Save().WinEnemyEras, Runtime().EnemyEraId())) {
    SendEraEvent(AnalyticKeys::Win, Runtime().EnemyEraId(), {{Params::Value, Save().BattleCountBeforeWin}});
    Save().BattleCountBeforeWin = 0;
  }
  // In a timeline of 5 eras the enemy stops at index 4, since 4 + 1 is not below 5. The changed
  // event is still raised then.
  if (Save().EnemyEraIndex + 1 < std::ssize(CurrentTimelineEras())) {
    SetEnemyEra(Save().EnemyEraIndex + 1);
    AddUnique(Save().UnlockedEnemyEras, Runtime().EnemyEraId());
  }
  CreateEraChangedEvent();
}

void ShowNewTimeline() {
  const auto& hud = Shared<HudService>::Get();
  ControlPanelHudElement::Get().ShowHudElement(HudElementType::StartBattle);
  auto& map = *hud.GetHudElement<HudElement>(HudElementType::LevelMap);
  // The map is shut down and set up again so that it is built from the eras of the new timeline.
  map.Shutdown();
  map.Init();
  hud.GetHudElement<HudElement>(HudElementType::EvolutionProgress)->UpdateView();
  hud.GetHudElement<HudElement>(HudElementType::Dungeons)->UpdateView();
}

}  // namespace

void EraSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  // Gives a new save its first enemy era and free units. For an older save it adds only the free
  // units that are missing.
  InitUnlockedEnemyEras();
  InitUnlockedUnitsInEra();
}

void EraSystem::Run(EcsSystems&) {
  // Events from before are removed ahead of the requests, so those raised below remain for other
  // systems until the next run.
  RemoveAllEntities(*changedEvents);
  for (int request : *previousRequests) {
    ProcessGoToPreviousEraRequest(GetComponent<GoToPreviousEraRequest>(request).TeamId);
    Dispose(request);
  }
  for (int request : *nextRequests) {
    ProcessGoToNextEraRequest(GetComponent<GoToNextEraRequest>(request).TeamId);
    Dispose(request);
  }
}

void EraSystem::ProcessGoToPreviousEraRequest(TeamId team) {
  if (team == TeamId::Player && Save().PlayerEraIndex > 0 && !timelineChange) {
    Shared<CoroutineService>::Get().StartRoutine(EvolveCoroutine(-1));
  } else if (team == TeamId::Enemy && Save().EnemyEraIndex > 0) {
    SetEnemyEra(Save().EnemyEraIndex - 1);
    CreateEraChangedEvent();
  }
}

void EraSystem::ProcessGoToNextEraRequest(TeamId team) {
  if (team == TeamId::Player) AdvancePlayer();
  if (team == TeamId::Enemy) AdvanceEnemy();
}

void EraSystem::AdvancePlayer() {
  // At the last era of the last timeline there is nowhere to go, and the request is dropped.
  if (timelineChange || (!NextEra() && !HasNextTimeline())) return;

  // The levels are reported before a routine starts, because `BeginPlayerEra` sets them to 0.
  SendEraEvent(AnalyticKeys::EnergyUpgrade, Runtime().UpgradeLevels[UpgradeType::FoodGenerating]);
  SendEraEvent(AnalyticKeys::BaseHealthUpgrade, Runtime().UpgradeLevels[UpgradeType::BaseHealth]);
  auto& routines = Shared<CoroutineService>::Get();
  // The timeline changes only once its eras are used up.
  if (NextEra()) {
    routines.StartRoutine(EvolveCoroutine(+1));
  } else {
    timelineChange = routines.StartRoutine(ChangeTimelineCoroutine());
  }
}

Routine EraSystem::EvolveCoroutine(int eraIndexDiff) {
  BeginPlayerEra(Save().PlayerEraIndex + eraIndexDiff);
  CreateEraChangedEvent();
  co_await Seconds(EvolveSeconds);
  Shared<UiService>::Get().EnableInput(this);
}

Routine EraSystem::ChangeTimelineCoroutine() {
  auto& transition = Scenes::Get().Require<LoadingTransition>();
  Shared<UiService>::Get().DisableInput(this);
  // The index counts from 0 and has not been raised yet, hence the 2: leaving the timeline with
  // index 0 announces number 2.
  const std::string info = fmt::format("{0} {1}", Translate("Evolution.TravelTo"), Save().TimelineIndex + 2);
  // The swap below waits until the screen is covered.
  co_await Cover(transition, info);

  // Must come before `BeginPlayerEra`, which looks up era 0 in the timeline that is current by
  // then. The save is requested after the whole switch, so it does not catch a new timeline with
  // old progress.
  ++Save().TimelineIndex;
  BeginPlayerEra(0);
  ShowNewTimeline();
  Post(SaveProgressRequest{});
  co_await Seconds(TravelSeconds);

  co_await Uncover(transition, true);
  Shared<UiService>::Get().EnableInput(this);
}

}  // namespace game
