/*
 * Prints one line for each entry of `RuntimeData::CardEffects`. It adds nothing up itself, so the
 * totals must be current before `Show`, and later changes appear at the next showing.
 */
#include "ui/cards/TotalCardsEffectsScreen.h"

#include "core/Shared.h"
#include "economy/cards/CardsData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/state/RuntimeData.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {

void TotalCardsEffectsScreen::OnEnable() {
  OnClick(
      WhileRunning(), *closeButton, [] { Shared<UiService>::Get().HideActiveScreen(); }, SoundId::None);
}

float TotalCardsEffectsScreen::Show() {
  std::string lines;
  // An effect at 15 gives a line starting with "15%".
  for (const auto& [effect, percent] : Shared<RuntimeData>::Get().CardEffects) {
    lines +=
        fmt::format("{}% {}\n", percent, Translate(Shared<CardsData>::Get().EffectVisualsSet[effect].Name));
  }
  infoLabel->SetText(lines);
  return UiScreenWithAnimation::Show();
}

}  // namespace game
