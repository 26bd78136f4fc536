#include "battle/level/LevelFlowSystem.h"

#include "battle/projectiles/Projectile.h"
#include "battle/session/Battlefield.h"
#include "battle/units/Unit.h"
#include "core/CoroutineService.h"
#include "core/spatial/Team.h"
#include "economy/eras/EraRequests.h"
#include "engine/scene/Scenes.h"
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

}  // namespace

void LevelFlowSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  auto& runtimeData = Shared<RuntimeData>::Get();
  runtimeData.IsSaveProgressAvailable = true;
  runtimeData.CurrentWonTeamId = TeamId::None;
  runtimeData.NextGameplayState = GameplayState::Base;
  Post(ResetBattleSessionRequest{});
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
  ++saveData.BattleCountBeforeWin;
  if (isPlayerWon) Post(GoToNextEraRequest{TeamId::Enemy});
  co_await Seconds(CoveredSeconds);
  co_await Uncover(fade);

  if (CollectedGold() > 0) CreditCollectedGold();
  Post(SaveProgressRequest{});
  uiService.EnableInput(this);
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

void LevelFlowSystem::CreditCollectedGold() {
  auto& runtimeData = Shared<RuntimeData>::Get();
  runtimeData.IncrementResourceValue(ResourceType::Gold, CollectedGold());
  runtimeData.ChangeResourceValue(ResourceType::GoldCollected, 0);
  Shared<UiCollectCurrencyService>::Get().FakeFlyCurrency(ResourceType::Gold, CreditIconCount,
                                                          Shared<HudService>::Get().Object().Position(), {},
                                                          {.CustomOffset = CreditIconSpread});
  ++Shared<SaveData>::Get().ProfitableBattleCount;
}

}  // namespace game
