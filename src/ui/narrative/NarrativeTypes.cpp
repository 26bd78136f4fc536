/*
 * Puts the component classes of the narrative into the type registry from a single function. It
 * lists concrete classes, while the sequences collect their parts through the bases
 * NarrativeTrigger and NarrativeAction, so a new kind of trigger or action is added here and the
 * sequence code stays as it is.
 */
#include "ui/narrative/NarrativeTypes.h"

#include "core/entities/ComponentProvider.h"
#include "core/entities/HybridEntity.h"
#include "engine/render/Camera.h"
#include "engine/scene/Loading.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/narrative/Actions.h"
#include "ui/narrative/DialogBubbleHudElement.h"
#include "ui/narrative/DialogueAction.h"
#include "ui/narrative/Gifts.h"
#include "ui/narrative/NarrativeInputLocker.h"
#include "ui/narrative/NarrativeSequence.h"
#include "ui/narrative/Triggers.h"
#include "ui/narrative/pointers/UiTutorialButtonActions.h"
#include "ui/narrative/pointers/WorldTutorial.h"
#include "ui/narrative/pointers/WorldUiTutorialButton.h"
#include "ui/narrative/pointers/WorldUiTutorialButtonAction.h"
#include "ui/narrative/pointers/WorldUiTutorialCamera.h"

namespace game {

void RegisterNarrativeTypes(TypeRegistry& types) {
  types.Add<NarrativeData, NarrativeSequence, NarrativeInputLocker, TriggersContainer,
            DialogBubbleHudElement>();
  // The conditions a sequence can have below its object.
  types.Add<GameStartedTrigger, BattleCountTrigger, ErasTrigger, GameplayStateTrigger,
            HudElementVisibilityTrigger, SequenceCompletedTrigger, ObstacleCleanTrigger,
            ResourcesCountTrigger, TutorialButtonActiveTrigger, AllScreensHideTrigger>();
  // The general actions, among them the dialogue, which has its own source file because it works
  // with the bubble.
  types.Add<SendAnalyticsEventAction, ChangeCameraTargetAction, WaitForCameraAction, DialogueAction,
            StartFlashingAction, StopFlashingAction, ChangeHudElementsAction, BeginNarrativeChainAction,
            EndNarrativeChainAction, DebugLogAction, WaitForSecondsAction, AddUnlockEventAction,
            OpenControlItemAction>();
  // The tutorial actions are registered together with the button and camera components of the
  // world tutorial.
  types.Add<UiTutorialButtonAction, UiTutorialSpawnUnitButtonAction, UiTutorialUpgradeButtonAction,
            WorldUiTutorialButtonAction, TapOnEntityTutorial, WorldUiTutorialButton, WorldUiTutorialCamera>();
  // These two go through AddProviders instead of the registry's own Add used above.
  AddProviders<UiTutorialFinger, UiTutorialIndicator>(types);
}

}  // namespace game
