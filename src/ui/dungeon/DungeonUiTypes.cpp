/*
 * Adds the dungeon card, the dungeon screens and the dungeon HUD elements to the given registry in
 * one call. A new class of this folder has to join the list to be registered here;
 * `WarningPointer` is included but not added.
 */
#include "ui/dungeon/DungeonUiTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/dungeon/DungeonResultScreen.h"
#include "ui/dungeon/DungeonView.h"
#include "ui/dungeon/DungeonsEnemiesDefeatedHudElement.h"
#include "ui/dungeon/DungeonsHudElement.h"
#include "ui/dungeon/EnterDungeonScreen.h"
#include "ui/dungeon/FailDungeonScreen.h"
#include "ui/dungeon/LeaveDungeonHudElement.h"
#include "ui/widgets/WarningPointer.h"

namespace game {

void RegisterDungeonUiTypes(TypeRegistry& types) {
  types.Add<DungeonResultScreen, DungeonView, DungeonsEnemiesDefeatedHudElement, DungeonsHudElement,
            EnterDungeonScreen, FailDungeonScreen, LeaveDungeonHudElement>();
}

}  // namespace game
