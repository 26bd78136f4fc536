/*
 * Draws a dungeon's card and leads from it to the entry screen. `Init` picks the dungeon and has
 * to come before `UpdateView` or a click, which both read it. The lock is worked out from the
 * save's timeline in `ShowLock`.
 */
#include "ui/dungeon/DungeonView.h"

#include "battle/dungeon/DungeonHelper.h"
#include "battle/dungeon/DungeonsData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "ui/dungeon/KeysText.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/WarningPointer.h"

namespace game {

void DungeonView::OnEnable() {
  OnClick(WhileRunning(), *enterButton, [this] { OpenEntryScreen(); });
}

bool DungeonView::Init(DungeonType type, bool isStillVisibleWhenLocked) {
  dungeon = Shared<DungeonsData>::Get().DungeonSet[type];
  isLockedStillVisible = isStillVisibleWhenLocked;

  dungeonBackground->Sprite = dungeon->DungeonBackground;
  // Indices count from 0 but the label from 1: an unlock index of 2 reads as 3.
  lockedLabel->SetText(
      fmt::format("{0} {1}", Translate(std::string(UniverseKey)), dungeon->UnlockTimelineIndex() + 1));
  ShowLock();
  return isLocked;
}

void DungeonView::UpdateView() {
  dungeonNameLabel->SetText("<size=70><sprite=1></size>   " + Translate(dungeon->DungeonName));
  // Comes before the badge and the keys, which depend on `isLocked`, and picks up a timeline
  // reached since the last call.
  ShowLock();
  warningPointer->CustomUpdate(!isLocked && DungeonHelper::KeysOf(*dungeon).GetAllKeysCount() > 0);
  if (!isLocked) keysLabel->SetText(KeysText(*dungeon));
}

void DungeonView::ShowLock() {
  isLocked = Shared<SaveData>::Get().TimelineIndex < dungeon->UnlockTimelineIndex();
  // A card that stays visible when locked leaves this object untouched and only swaps the two
  // inner views.
  if (!isLockedStillVisible) fullUnlockedView->SetActive(!isLocked);
  unlockedView->SetActive(!isLocked);
  lockedView->SetActive(isLocked);
}

void DungeonView::OpenEntryScreen() const {
  auto& runtimeData = Shared<RuntimeData>::Get();
  // The choice, with the difficulty last opened for this dungeon, is stored before the screen
  // changes, so it is in place when the entry screen opens.
  runtimeData.CurrentDungeonType = dungeon->DungeonType();
  runtimeData.SetCurrentDungeonDifficulty(runtimeData.LastOpenedDungeonsDifficulties[dungeon->DungeonType()]);
  Shared<UiService>::Get().ChangeActiveScreen(UiScreenType::EnterDungeon);
}

}  // namespace game
