#include "battle/level/LevelFlowSystem.h"

#include "battle/projectiles/Projectile.h"
#include "battle/session/Battlefield.h"
#include "battle/units/Unit.h"
#include "core/CoroutineService.h"
#include "core/IdleGameFormat.h"
#include "core/spatial/Team.h"
#include "economy/eras/EraRequests.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "flow/save/SaveAndLoadProgressSystem.h"
#include "flow/save/SaveData.h"
#include "flow/save/SaveProgressRequest.h"
#include "flow/state/RuntimeData.h"
#include "presentation/appear/Vfx.h"
#include "presentation/emoji/Emoji.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/hud/HudService.h"
#include "ui/screens/PresentScreen.h"
#include "ui/screens/UiService.h"
#include "ui/transitions/FadeTransition.h"
#include "ui/transitions/TransitionRoutines.h"

namespace game {
namespace {

constexpr int ProfitableBattlesBeforeResult = 3;
/// The seconds for which the decided field stays in sight, and for which the new one stays covered.
constexpr float AftermathSeconds = 1.25f;
constexpr float CoveredSeconds = 0.5f;
constexpr int CreditIconCount = 30;
constexpr float CreditIconSpread = 0.15f;

BigDouble CollectedGold() { return Shared<RuntimeData>::Get().GetResourceValue(ResourceType::GoldCollected); }

std::optional<BattleResultSaveContent>& PendingResult() {
  return Shared<SaveData>::Get().PendingBattleResult;
}

/// Written at once, as a kill before the next frame must not lose the battle either.
void RecordResult(bool isPlayerWon) {
  PendingResult() = BattleResultSaveContent{.IsPlayerWon = isPlayerWon};
  Shared<SaveAndLoadProgressSystem>::Get().SaveProgress();
}

void FlyCreditedGold() {
  Shared<UiCollectCurrencyService>::Get().FakeFlyCurrency(ResourceType::Gold, CreditIconCount,
                                                          Shared<HudService>::Get().Object().Position(), {},
                                                          {.CustomOffset = CreditIconSpread});
}

}  // namespace

void LevelFlowSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  auto& runtimeData = Shared<RuntimeData>::Get();
  runtimeData.IsSaveProgressAvailable = true;
  runtimeData.CurrentWonTeamId = TeamId::None;
  runtimeData.NextGameplayState = GameplayState::Base;
  Post(ResetBattleSessionRequest{});
  if (PendingResult()) Shared<CoroutineService>::Get().StartRoutine(SettleUnfinishedBattle());
}

void LevelFlowSystem::Run(EcsSystems&) {
  RemoveAllEntities(*changeLevelRequests);
  if (Shared<RuntimeData>::Get().GameplayState != GameplayState::Battle) return;
  if (buildingFilter->Count() > 1) return;
  const bool isPlayerWon = TeamHelper::IsTeamHasMembers(*buildingFilter, TeamId::Player);
  Shared<CoroutineService>::Get().StartRoutine(BattleEndCoroutine(isPlayerWon));
}

Routine LevelFlowSystem::BattleEndCoroutine(bool isPlayerWon) {
  auto& runtimeData = Shared<RuntimeData>::Get();
  auto& saveData = Shared<SaveData>::Get();
  auto& uiService = Shared<UiService>::Get();
  auto& fade = Scenes::Get().Require<FadeTransition>();

  runtimeData.CurrentWonTeamId = isPlayerWon ? TeamId::Player : TeamId::Enemy;
  runtimeData.NextGameplayState = GameplayState::BattleEnd;
  uiService.DisableInput(this);
  RecordResult(isPlayerWon);
  co_await Until([this] { return resourcesFilter->IsEmpty(); });

  if (saveData.ProfitableBattleCount >= ProfitableBattlesBeforeResult && CollectedGold() > 0) {
    uiService.EnableInput(this);
    co_await PresentScreen(UiScreenType::Result);
    uiService.DisableInput(this);
  }
  co_await Seconds(AftermathSeconds);

  co_await Cover(fade);
  runtimeData.NextGameplayState = GameplayState::Base;
  co_await RebuildField();
  co_await ConcludeBattle();
  co_await Seconds(CoveredSeconds);
  co_await Uncover(fade);

  if (CreditCollectedGold()) FlyCreditedGold();
  uiService.EnableInput(this);
}

/// What the last run left of a battle that had ended: the rest of it, applied once.
Routine LevelFlowSystem::SettleUnfinishedBattle() {
  const BattleResultSaveContent result = *PendingResult();
  LogInfo("Settling a battle that ended in the last run: {} gold, a win to follow up {}, counted {}",
          ToIdleGameFormat(result.GoldCollected), result.IsPlayerWon, result.IsCounted);
  Shared<RuntimeData>::Get().ChangeResourceValue(ResourceType::GoldCollected, result.GoldCollected);
  // The quests and the eras begin to listen as their systems start, after this one.
  co_await EndOfFrame();
  co_await ConcludeBattle();
  CreditCollectedGold();
}

/// Counts the battle and, after a win, brings the next enemy. Each is marked done in the frame in which it
/// takes effect, so that no save holds it both done and still owed.
Routine LevelFlowSystem::ConcludeBattle() {
  if (!std::exchange(PendingResult()->IsCounted, true)) ++Shared<SaveData>::Get().BattleCountBeforeWin;
  if (!PendingResult()->IsPlayerWon) co_return;
  Post(GoToNextEraRequest{TeamId::Enemy});
  // The era system handles it in the next frame, after that frame's save.
  co_await EndOfFrame();
  PendingResult()->IsPlayerWon = false;
}

/// Each set of requests gets a whole frame, so that the new buildings never meet the old ones.
Routine LevelFlowSystem::RebuildField() {
  Post(DestroyAllProjectilesRequest{});
  Post(DestroyAllBuildingsRequest{});
  Post(DestroyAllUnitsRequest{});
  Post(DestroyAllVfxRequest{});
  Post(DestroyAllEmojiRequest{});
  co_await EndOfFrame();
  co_await EndOfFrame();

  Post(ResetBattleSessionRequest{});
  co_await EndOfFrame();
  co_await EndOfFrame();
}

/// Credits the gold, and forgets the battle in the same save. Returns whether the battle paid.
bool LevelFlowSystem::CreditCollectedGold() {
  auto& runtimeData = Shared<RuntimeData>::Get();
  const bool isProfitable = CollectedGold() > 0;
  if (isProfitable) {
    runtimeData.IncrementResourceValue(ResourceType::Gold, CollectedGold());
    runtimeData.ChangeResourceValue(ResourceType::GoldCollected, 0);
    ++Shared<SaveData>::Get().ProfitableBattleCount;
  }
  PendingResult().reset();
  Post(SaveProgressRequest{});
  return isProfitable;
}

}  // namespace game
