/*
 * Lists the rarity chances at the saved summon level as coloured text, rebuilt at each `Show`.
 */
#include "ui/cards/SummonInfoScreen.h"

#include "core/Shared.h"
#include "economy/chests/RewardsData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "ui/cards/CardQueries.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {

void SummonInfoScreen::OnEnable() {
  OnClick(
      WhileRunning(), *closeButton, [] { Shared<UiService>::Get().HideActiveScreen(); }, SoundId::None);
}

float SummonInfoScreen::Show() {
  const int level = Shared<SaveData>::Get().SummonLevel;
  // The translated pattern is known only at run time, hence `fmt::runtime`. Levels are stored from
  // 0, so 0 reads as 1.
  levelLabel->SetText(fmt::format(fmt::runtime(Translate("Summon.Level")), level + 1));

  std::string lines;
  for (const RareRandomValue& chance : Shared<RewardsData>::Get().SummonData().GetRareRandomValues(level)) {
    // The weight is printed as a percentage without scaling, so it must already be one.
    lines += fmt::format("<color=#{}>{} {}%</color>\n", RarityVisualOf(chance.RarityType).ColorHex,
                         RarityName(chance.RarityType), chance.Weight);
  }
  infoLabel->SetText(lines);
  return UiScreenWithAnimation::Show();
}

}  // namespace game
