/*
 * Adds the settings HUD element and screen to the type registry, with the headers of the widgets
 * they refer to included here.
 */
#include "ui/settings/SettingsUiTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "ui/settings/SettingsHudElement.h"
#include "ui/settings/SettingsScreen.h"

namespace game {

void RegisterSettingsUiTypes(TypeRegistry& types) { types.Add<SettingsHudElement, SettingsScreen>(); }

}  // namespace game
