#pragma once

#include "core/Shared.h"
#include "engine/routines/Routine.h"
#include "ui/screens/UiService.h"

namespace game {

/// A step of a routine: opens the screen and waits until the player has closed it.
inline Routine PresentScreen(UiScreenType screen) {
  auto& uiService = Shared<UiService>::Get();
  uiService.ChangeActiveScreen(screen);
  co_await While([&] { return uiService.CurrentScreenType() == screen; });
}

}  // namespace game
