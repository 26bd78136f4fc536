/*
 * Binds the leave button anew at each Show(), within WhileShown(), to a faded switch back to
 * MainGameplay.
 */
#include "ui/dungeon/LeaveDungeonHudElement.h"

#include "engine/ui/Button.h"
#include "flow/modes/GameController.h"
#include "ui/widgets/Bindings.h"

namespace game {

void LeaveDungeonHudElement::Show() {
  HudElement::Show();
  OnClick(WhileShown(), *leaveButton, [] {
    Shared<GameController>::Get().ChangeGameMode(GameMode::MainGameplay, TransitionMode::WithFade);
  });
}

}  // namespace game
