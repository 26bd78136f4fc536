/*
 * Adds the quest HUD elements and panel items to the type registry in one call. The engine headers
 * complete types that the quest headers only declare and hold in `Ref` fields.
 */
#include "ui/quests/QuestUiTypes.h"

#include "engine/animation/AnimationController.h"
#include "engine/scene/Loading.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/quests/DailyQuestsHudElement.h"
#include "ui/quests/QuestPanelItem.h"
#include "ui/quests/QuestsButtonHudElement.h"
#include "ui/quests/QuestsPanelHudElement.h"
#include "ui/quests/ResetDailyQuestPanelItem.h"

namespace game {

void RegisterQuestUiTypes(TypeRegistry& types) {
  types.Add<DailyQuestsHudElement, QuestPanelItem, QuestsButtonHudElement, QuestsPanelHudElement,
            ResetDailyQuestPanelItem>();
}

}  // namespace game
