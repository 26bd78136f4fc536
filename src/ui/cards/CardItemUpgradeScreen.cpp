/*
 * Replays an upgrade that has already been applied. `Show` works the earlier state out from the
 * present progress, the animation's event starts the drain, and `OnBarDrained` then shows the real
 * state.
 */
#include "ui/cards/CardItemUpgradeScreen.h"

#include "core/Shared.h"
#include "engine/animation/AnimationController.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/cards/CardItemScreen.h"
#include "ui/cards/CardParamView.h"
#include "ui/cards/CardQueries.h"
#include "ui/cards/OpenedCardItemView.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"

namespace game {
namespace {

constexpr float DrainSeconds = 0.75f;

// The price of the level just left, so the card must be at level 1 or above.
int CopiesSpent(const PassiveCardSaveContent& progress) {
  return Shared<CardsData>::Get().GetCardCountByLevel(progress.Level - 1);
}

}  // namespace

void CardItemUpgradeScreen::OnEnable() {
  OnClick(WhileRunning(), *closeButton, CloseCardScreen, SoundId::None);
  Object().GetComponent<engine::AnimationController>().EventFired.Subscribe(
      WhileRunning(), [this](const std::string& event) {
        if (event == "UpdateProgressBar") UpdateProgressBar();
      });
}

void CardItemUpgradeScreen::OnDisable() {
  // The effect is optional here, but `OnBarDrained` plays it unconditionally.
  if (!upgradeVfx) return;
  upgradeVfx->Stop();
  upgradeVfx->Clear();
}

float CardItemUpgradeScreen::Show() {
  const PassiveCardData& card = CardDataOf(Shared<RuntimeData>::Get().SelectedCardType);
  const PassiveCardSaveContent& progress = CardProgressOf(card.PassiveCardType);
  const int spent = CopiesSpent(progress);
  // A drain left from an earlier showing would overwrite the numbers set below.
  drainSequence.Kill();
  cardItemView->Init(card, card.TopLevel());
  // With level 3, 2 copies left and a price of 10, this shows level 2 with 12/10.
  cardItemView->UpdateView(progress.Level - 1, progress.Count + spent, spent);
  // Passing the old level makes each line read as old value > new value.
  ShowCardEffects(paramsView, card, progress.Level - 1);
  SoundHelper::PlayUiSound(SoundId::UiCardIntro);
  return UiScreenWithAnimation::Show();
}

void CardItemUpgradeScreen::UpdateProgressBar() {
  const PassiveCardSaveContent& progress = CardProgressOf(cardItemView->CardType());
  const int spent = CopiesSpent(progress);
  const auto showCount = [this, spent](int count) {
    cardItemView->UpdateCardCount(count, spent);
    SoundHelper::PlayUiSound(SoundId::UiCardUpgrade);
  };
  const auto showBar = [this](float percent) { cardItemView->ProgressBar().SetPercent(percent); };

  // `Show` left the card looking full, as 12 of 10 copies would; the arrow must go before the bar
  // empties.
  cardItemView->UpdateVisual(false);
  drainSequence =
      NewSequence(WhileRunning())
          .Append(TweenValue(*this, progress.Count + spent, progress.Count, DrainSeconds, showCount))
          .Join(TweenValue(*this, 100.0f, 0.0f, DrainSeconds, showBar))
          .OnComplete(*this, [this] { OnBarDrained(); });
}

void CardItemUpgradeScreen::OnBarDrained() {
  // Moves the view on to the new level, with the leftover copies set against that level's own
  // price.
  cardItemView->ShowProgress();
  upgradeVfx->Play();
  SoundHelper::PlayUiSound(SoundId::UiFinalCardUpgrade);
}

}  // namespace game
