/*
 * Adds summon progress to an ordinary bank cell, redrawing it on each view update and whenever a
 * card is added.
 */
#include "ui/bank/ChestsBankCell.h"

#include "core/Shared.h"
#include "economy/cards/CardsService.h"
#include "economy/chests/RewardsData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {

void ChestsBankCell::OnEnable() {
  OnClick(WhileRunning(), *summonInfoButton,
          [] { Shared<UiService>::Get().ChangeActiveScreen(UiScreenType::SummonInfo); });
  Shared<CardsService>::Get().OnAddCard.Subscribe(WhileRunning(), [this] { UpdateProgress(); });
}

void ChestsBankCell::UpdateView() {
  // Comes before the base update, which may empty the cell and lead to its destruction.
  UpdateProgress();
  BankCell::UpdateView();
}

void ChestsBankCell::UpdateProgress() {
  const SaveData& save = Shared<SaveData>::Get();
  const int needed = Shared<RewardsData>::Get().SummonData().SummonPoints.at(save.SummonLevel);
  // The casts keep the fraction: 30 of 120 points fill 0.25, where integer division would give 0.
  progressBar->UpdateFill(static_cast<float>(save.SummonProgress) / static_cast<float>(needed), true);
  progressLabel->SetText(fmt::format("{} / {}", save.SummonProgress, needed));
}

}  // namespace game
