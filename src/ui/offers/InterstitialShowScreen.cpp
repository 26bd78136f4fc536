/*
 * Writes the ad break's gold reward into the label before the screen's own animation starts.
 */
#include "ui/offers/InterstitialShowScreen.h"

#include "core/IdleGameFormat.h"
#include "core/Shared.h"
#include "engine/ui/Label.h"
#include "flow/data/EconomicsData.h"
#include "ui/widgets/AmountTexts.h"

namespace game {

float InterstitialShowScreen::Show() {
  // Built anew at each showing, so the amount follows the current `EconomicsData`. The markup
  // colours the sum yellow and puts the gold sprite after it.
  rewardLabel->SetText(fmt::format("AD Break\n<color=yellow>+{} <sprite index={}>",
                                   ToIdleGameFormat(Shared<EconomicsData>::Get().InterstitialMinValue),
                                   SpriteIndexOf(ResourceType::Gold)));
  return UiScreenWithAnimation::Show();
}

}  // namespace game
