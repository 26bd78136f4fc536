/*
 * Fills in the reward of the current dungeon fight whenever the screen is shown, and closes the
 * screen on its button.
 */
#include "ui/dungeon/DungeonResultScreen.h"

#include "battle/dungeon/DungeonHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/widgets/AmountTexts.h"
#include "ui/widgets/Bindings.h"

namespace game {

void DungeonResultScreen::OnEnable() { CloseScreenOnClick(WhileRunning(), *closeButton); }

float DungeonResultScreen::Show() {
  // The label is set before the base `Show` runs, so the screen never comes in with an earlier
  // reward.
  const Price& reward = DungeonHelper::CurrentFight().Reward;
  rewardLabel->SetText(AmountText(reward.ResourceType, reward.Amount));
  SoundHelper::PlayUiSound(SoundId::UiCardIntro);
  return UiScreenWithAnimation::Show();
}

}  // namespace game
