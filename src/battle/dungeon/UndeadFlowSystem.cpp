/*
 * Runs one fight of the undead dungeon, from setting up the field to the return to the main mode.
 * `Init` builds the field from the level's data, offers the units and starts the food. `Run` then
 * watches for the building to fall or for the defeated units to reach the total, and hands the
 * result to `BattleEndCoroutine`. That routine records the winner, pays the reward on a win, waits
 * for the resources to go, saves and changes the mode.
 */
#include "battle/dungeon/UndeadFlowSystem.h"

#include "battle/dungeon/DungeonHelper.h"
#include "battle/dungeon/DungeonsData.h"
#include "battle/dungeon/UndeadUnitsData.h"
#include "battle/health/Health.h"
#include "battle/session/Battlefield.h"
#include "core/CoroutineService.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/pools/FactoryHelper.h"
#include "core/spatial/Transformable.h"
#include "economy/coins/BattleReward.h"
#include "economy/resources/ResourceGenerator.h"
#include "engine/base/Random.h"
#include "flow/modes/GameController.h"
#include "flow/save/SaveProgressRequest.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "sdk/analytics/AnalyticKeys.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/hud/HudService.h"
#include "ui/screens/PresentScreen.h"
#include "ui/screens/UiService.h"

namespace game {
namespace {

constexpr float ZombieVoiceInterval = 5;
constexpr float AftermathSeconds = 1.25f;
constexpr int RewardIconCount = 10;
constexpr float RewardIconSpread = 0.15f;

void CreateDecorations(PrefabId prefabId) { FactoryHelper::Produce(prefabId, Vec3()); }

void OfferUnits(const UndeadLevelData& level) {
  std::vector<CurrentUnitData> units;
  for (UnitType type : level.UnitsTypes) {
    // Keeps a pointer into the shared unit data, which therefore has to stay in place while the
    // units are on offer.
    units.push_back(
        {.UnitData = &Shared<UndeadUnitsData>::Get().Get(level.DungeonLevelNumber, type, TeamId::Player),
         .BuyPrice = level.GetBuyPrice(type)});
  }
  Shared<RuntimeData>::Get().SetCurrentUnits(units);
}

}  // namespace

void UndeadFlowSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  auto& runtimeData = Shared<RuntimeData>::Get();
  const BaseDungeonData& dungeon = *Shared<DungeonsData>::Get().DungeonSet[DungeonType::Undead];
  const UndeadLevelData& level = dungeon.GetLevelData(runtimeData.CurrentDungeonDifficulty().LevelNumber);

  runtimeData.IsSaveProgressAvailable = true;
  CreateDecorations(level.DecorationPrefabId);
  CreatePlayerBuilding(level);
  OfferUnits(level);
  // Clears the winner that an earlier fight may have left.
  runtimeData.CurrentWonTeamId = TeamId::None;
  runtimeData.NextGameplayState = GameplayState::Battle;
  StartFoodGenerators(level);
}

void UndeadFlowSystem::CreatePlayerBuilding(const UndeadLevelData& level) const {
  // An entity that marks the building's place has to exist before `Init` runs.
  const Vec3 position = PositionOf(playerBuildingPointFilter->First());
  const HybridEntity& building = FactoryHelper::Produce(level.PlayerBuildingPrefabId, position);
  Post(UpdateMaxHealthRequest{building.PackedEntity, level.BuildingHealth});
}

void UndeadFlowSystem::StartFoodGenerators(const UndeadLevelData& level) const {
  for (int entity : *resourceGeneratorFilter) {
    // The level's value works as a rate, so it is turned into an interval: 4 gives 0.25, and 0.5
    // gives 2.
    GetComponent<ResourceGenerator>(entity).GeneratingTime = 1 / level.FoodGeneratingTime;
  }
  Post(ResetAllResourceGeneratorsRequest{.IsIgnoringStartResources = true});
}

void UndeadFlowSystem::Run(EcsSystems&) {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  if (runtimeData.GameplayState != GameplayState::Battle) return;

  const auto [defeated, total] = runtimeData.UndeadRuntimeData;
  const bool isBuildingStanding = !buildingFilter->IsEmpty();
  // A fight that the player is already leaving has no result; one that is still fading in has.
  const bool isLeaving = Shared<GameController>::Get().IsLeaving(GameMode::DungeonUndeadGameplay);
  // The state of the building decides the result, so if it falls in the same frame as the last
  // enemy, the fight is lost.
  if ((!isBuildingStanding || defeated >= total) && !isLeaving) {
    Shared<CoroutineService>::Get().StartRoutine(BattleEndCoroutine(isBuildingStanding));
  }
  PlayZombieVoice();
}

void UndeadFlowSystem::PlayZombieVoice() {
  zombieVoiceTimer += FrameTime();
  if (zombieVoiceTimer < ZombieVoiceInterval) return;
  zombieVoiceTimer = 0;
  // With an even chance every five seconds, a voice is heard about once in ten seconds on average.
  if (Random().Value() >= 0.5f) SoundHelper::PlayUiSound(SoundId::UiZombieVoice);
}

Routine UndeadFlowSystem::BattleEndCoroutine(bool isPlayerWon) {
  auto& runtimeData = Shared<RuntimeData>::Get();
  auto& uiService = Shared<UiService>::Get();

  // Set ahead of the first wait, because `Run` can start another ending for as long as the state
  // is `Battle`.
  runtimeData.NextGameplayState = GameplayState::BattleEnd;
  runtimeData.CurrentWonTeamId = isPlayerWon ? TeamId::Player : TeamId::Enemy;
  const auto [level, fight] = runtimeData.CurrentDungeonDifficulty();
  DungeonHelper::SendEvent(
      fmt::format("{}_{}_{}", level, fight, isPlayerWon ? AnalyticKeys::Win : AnalyticKeys::Fail));

  if (isPlayerWon) {
    runtimeData.IncrementLastOpenedDungeonDifficultyFightNumber(runtimeData.CurrentDungeonType);
    co_await PayReward();
  } else if (DungeonHelper::KeysOf(DungeonHelper::CurrentDungeon()).GetFreeKeysCount() == 0) {
    co_await PresentScreen(UiScreenType::FailDungeon);
  }

  // Input stays off through the wait, the pause and the save, until the matching `EnableInput`
  // with the same `this`.
  uiService.DisableInput(this);
  co_await Until([this] { return resourcesFilter->IsEmpty(); });
  co_await Seconds(AftermathSeconds);
  // The save is written by the systems of the frame in between.
  Post(SaveProgressRequest{});
  co_await EndOfFrame();
  co_await EndOfFrame();
  uiService.EnableInput(this);
  Shared<GameController>::Get().ChangeGameMode(GameMode::MainGameplay, TransitionMode::WithFade);
}

/// The reward is the player's at once, but its counter shows it only when it has flown in.
Routine UndeadFlowSystem::PayReward() {
  auto& currency = Shared<UiCollectCurrencyService>::Get();
  const Price reward = DungeonHelper::CurrentFight().Reward;
  // Has to come before the increment, or the counter would show the new sum before the icons fly.
  currency.EnableFakeCounter(this, reward.ResourceType);
  // Paid before the first wait, so the reward doesn't depend on the screen or the flight coming to
  // an end.
  Shared<RuntimeData>::Get().IncrementResourceValue(reward.ResourceType, reward.Amount);
  co_await PresentScreen(UiScreenType::DungeonResult);

  currency.FlyCurrency(reward.ResourceType, reward.Amount, RewardIconCount,
                       Shared<HudService>::Get().Object().Position(), [this] { isFlyComplete = true; },
                       {.CustomOffset = RewardIconSpread});
  // The callback above sets the flag when the flight is over, and only then may the counter go
  // back to the real value.
  co_await Until([this] { return isFlyComplete; });
  currency.DisableFakeCounter(this, reward.ResourceType);
}

}  // namespace game
