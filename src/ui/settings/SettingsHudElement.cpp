/*
 * Opens the settings screen through UiService when the HUD button is clicked, for as long as the
 * element is inited.
 */
#include "ui/settings/SettingsHudElement.h"

#include "core/Shared.h"
#include "engine/ui/Button.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {

void SettingsHudElement::Init() {
  HudElement::Init();
  OnClick(WhileInited(), *settingsButton,
          [] { Shared<UiService>::Get().ChangeActiveScreen(UiScreenType::Settings); });
}

}  // namespace game
