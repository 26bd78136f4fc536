/*
 * Registers a tutorial button whenever it is enabled, provided that a UiService exists by then.
 */
#include "ui/screens/UiTutorialButton.h"

#include "core/Shared.h"
#include "ui/screens/UiService.h"

namespace game {

void UiTutorialButton::OnEnable() {
  Init();
  if (auto* ui = Shared<UiService>::Find()) ui->RegisterTutorialButton(TutorialButtonId, *Button);
}

}  // namespace game
