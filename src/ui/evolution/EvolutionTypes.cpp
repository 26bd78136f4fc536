/*
 * Registers the evolution HUD elements, the map's pieces and the bubbles with the type registry.
 * Button, ScrollView, WarningPointer and UIProgressBar are merely forward-declared in the element
 * headers, so their full definitions are included here.
 */
#include "ui/evolution/EvolutionTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "ui/evolution/EvolutionProgressHudElement.h"
#include "ui/evolution/LevelsMapButtonHudElement.h"
#include "ui/evolution/LevelsMapHudElement.h"
#include "ui/evolution/UnlockLevelBubble.h"
#include "ui/widgets/WarningPointer.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {

void RegisterEvolutionTypes(TypeRegistry& types) {
  types.Add<EvolutionProgressHudElement, LevelsMapButtonHudElement, LevelsMapHudElement>();
  types.Add<LevelsMapCell, LevelsMapLayer, LevelsMapLevelMarker, LevelsMapPointer, LevelsMapWaypoint,
            LevelsMapComingSoonPart, LevelsMapLevelName, LevelsMapBlackHole>();
  // LevelsMapHudElement::AddBubble() requests both of its bubbles as UnlockLevelBubble.
  types.Add<UnlockLevelBubble, UnlockUniverseBubble, LockedLevelBubble>();
}

}  // namespace game
