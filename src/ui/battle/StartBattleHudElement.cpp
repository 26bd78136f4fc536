/*
 * Turns clicks into a state change or an era request, and redraws the arrows and the era's name
 * from the current data. The handlers do not touch the save: the arrows only post requests for the
 * enemy team, and a later Run shows the result. Show calls Run at once, so the element does not
 * appear with old contents.
 */
#include "ui/battle/StartBattleHudElement.h"

#include "core/entities/EntityExtensions.h"
#include "core/spatial/Team.h"
#include "economy/eras/EraRequests.h"
#include "economy/eras/ErasData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "ui/localization/LocalizedLabel.h"
#include "ui/widgets/Bindings.h"

namespace game {

namespace {

void StartBattleButton_OnClick() { Shared<RuntimeData>::Get().NextGameplayState = GameplayState::Battle; }
void PreviousEraButton_OnClick() { Post(GoToPreviousEraRequest{TeamId::Enemy}); }
void NextEraButton_OnClick() { Post(GoToNextEraRequest{TeamId::Enemy}); }

}  // namespace

void StartBattleHudElement::Init() {
  HudElement::Init();
  OnClick(WhileInited(), *startBattleButton, StartBattleButton_OnClick, SoundId::UiStartBattle);
  previousEraButton->Clicked.Subscribe(WhileInited(), PreviousEraButton_OnClick);
  nextEraButton->Clicked.Subscribe(WhileInited(), NextEraButton_OnClick);
}

void StartBattleHudElement::Show() {
  HudElement::Show();
  Run();
}

void StartBattleHudElement::Run() {
  UpdateButtonsState();
  ShowEnemyEra();
}

void StartBattleHudElement::UpdateButtonsState() {
  const auto& save = Shared<SaveData>::Get();
  const bool hasArrows = save.PlayerEraIndex > 0 || save.UnlockedEnemyEras.size() > 1;
  previousEraButton->Object().SetActive(hasArrows);
  nextEraButton->Object().SetActive(hasArrows);
  if (!hasArrows) return;
  previousEraButton->IsInteractable = save.EnemyEraIndex > 0;
  // With three unlocked eras the arrow works at indices 0 and 1, but not at 2. The signed size
  // gives -1 for an empty list instead of wrapping round.
  nextEraButton->IsInteractable = save.EnemyEraIndex < std::ssize(save.UnlockedEnemyEras) - 1;
}

void StartBattleHudElement::ShowEnemyEra() {
  // Run comes here each time, so the label is localized again only when the era's key has changed.
  if (enemyEraLabel->LocalizationKey == EnemyEra().Name) return;
  enemyEraLabel->LocalizationKey = EnemyEra().Name;
  enemyEraLabel->Localize();
}

}  // namespace game
