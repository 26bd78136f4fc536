/*
 * Turns key presses into requests, cheats and changes of the HUD. The main system runs the base
 * system's keys first and then its own, and on Init it also offers the cheats to the console. The
 * era keys have two meanings: while the screen for entering a dungeon is open they step the
 * difficulty, and otherwise they post an era request for a team.
 */
#include "devtools/console/HotKeySystems.h"

#include "battle/level/LevelFlowSystem.h"
#include "core/spatial/Team.h"
#include "core/utilities/TargetFpsSystem.h"
#include "devtools/Keys.h"
#include "devtools/console/Cheats.h"
#include "economy/eras/EraRequests.h"
#include "flow/data/ResourceType.h"
#include "flow/save/SaveProgressRequest.h"
#include "presentation/flash/Flashable.h"
#include "ui/hud/HudService.h"
#include "ui/screens/UiService.h"

namespace game {
namespace {

bool IsChoosingDungeonFight() {
  return Shared<UiService>::Get().CurrentScreenType() == UiScreenType::EnterDungeon;
}

void StepBack(TeamId team) {
  // The team plays no part on this screen, so Comma and LeftBracket do the same there.
  if (IsChoosingDungeonFight()) return Cheats::DecreaseDungeonDifficulty();
  Post(GoToPreviousEraRequest{team});
}

void StepOn(TeamId team) {
  if (IsChoosingDungeonFight()) return Cheats::IncrementDungeonDifficulty();
  Post(GoToNextEraRequest{team});
}

}  // namespace

void BaseGameplayHotKeySystem::Run(EcsSystems&) {
  ApplyTimeScaleKeys();
  if (WasPressed(KeyCode::F)) Post(ChangeFpsModeRequest{});
  if (WasPressed(KeyCode::S)) Post(SaveProgressRequest{});
  if (WasPressed(KeyCode::D)) {
    auto& hud = Shared<HudService>::Get();
    // Being hidden is passed as the new visibility, which makes the key a toggle: a hidden view
    // gets true and appears, a shown one gets false.
    hud.SetHudElementVisible(HudElementType::DebugView, hud.IsHudElementHidden(HudElementType::DebugView));
  }
}

void MainGameplayHotKeySystem::Init(EcsSystems& systems) {
  BaseGameplayHotKeySystem::Init(systems);
  // Without a shared console the keys still work. Passing this system as the owner lets the
  // console drop the buttons once the system has ended.
  if (auto* console = Shared<ICheatsConsole>::Find()) console->AddCheats(*this, Cheats::ForConsole());
}

void MainGameplayHotKeySystem::Run(EcsSystems& systems) {
  BaseGameplayHotKeySystem::Run(systems);
  if (WasPressed(KeyCode::G)) Cheats::AddResource(ResourceType::Gold, 100);
  if (WasPressed(KeyCode::H)) Cheats::AddResource(ResourceType::Gold, 1e12);
  if (WasPressed(KeyCode::J)) Cheats::AddResource(ResourceType::Food, 10);
  if (WasPressed(KeyCode::K)) Cheats::AddResource(ResourceType::Food, 100);
  if (WasPressed(KeyCode::L)) Cheats::AddResource(ResourceType::Gem, 100);
  if (WasPressed(KeyCode::N)) Post(ChangeLevelRequest{});
  if (WasPressed(KeyCode::M)) StopAllFlashing();
  if (WasPressed(KeyCode::V)) Cheats::KillUnits(TeamId::Player);
  if (WasPressed(KeyCode::B)) Cheats::KillUnits(TeamId::Enemy);
  if (WasPressed(KeyCode::A)) Cheats::SetQuestCount(1e7);
  if (WasPressed(KeyCode::Comma)) StepBack(TeamId::Player);
  if (WasPressed(KeyCode::Period)) StepOn(TeamId::Player);
  if (WasPressed(KeyCode::LeftBracket)) StepBack(TeamId::Enemy);
  if (WasPressed(KeyCode::RightBracket)) StepOn(TeamId::Enemy);
  if (WasPressed(KeyCode::Z)) Cheats::EnterFirstDungeon();
}

void MainGameplayHotKeySystem::StopAllFlashing() const {
  // Only marks the entities; the flashing ends when the request is handled.
  for (int entity : *flashableFilter) AddOrGetComponent<StopFlashingRequest>(entity);
}

}  // namespace game
