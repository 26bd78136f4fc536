#include "ui/dungeon/DungeonResultScreen.h"

#include "battle/dungeon/DungeonHelper.h"
#include "core/IdleGameFormat.h"
#include "core/Shared.h"
#include "economy/resources/ResourcesData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/widgets/Bindings.h"

namespace game {

void DungeonResultScreen::OnEnable() { CloseScreenOnClick(WhileRunning(), *closeButton); }

float DungeonResultScreen::Show() {
  const Price& reward = DungeonHelper::CurrentFight().Reward;
  const int sprite = Shared<ResourcesData>::Get()[reward.ResourceType].SpriteIndex;
  rewardLabel->SetText(fmt::format("<sprite={0}> {1}", sprite, ToIdleGameFormat(reward.Amount)));
  SoundHelper::PlayUiSound(SoundId::UiCardIntro);
  return UiScreenWithAnimation::Show();
}

}  // namespace game
