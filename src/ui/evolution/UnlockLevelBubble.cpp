/*
 * Runs the bubbles that offer the next era or the next timeline, each with a button and a locked
 * view of which one is active at a time. `Init` hooks up the button and hides the bubble,
 * `UpdateView` sets the texts and picks the view, and the show and hide calls share one tween. A
 * press only raises `GoToLevel`, leaving the move to its subscribers.
 */
#include "ui/evolution/UnlockLevelBubble.h"

#include "economy/eras/ErasData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "flow/state/BuyHelper.h"
#include "ui/evolution/Evolution.h"
#include "ui/evolution/LevelsMapData.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/widgets/AmountTexts.h"

namespace game {

void UnlockLevelBubble::Init() {
  unlockLevelButton->Clicked.Subscribe(*this, [this] { UnlockLevelButton_OnClick(); });
  HideAtOnce();
}

// `isShow` turns false when the hide animation starts, so a press on the shrinking bubble is
// ignored.
void UnlockLevelBubble::UnlockLevelButton_OnClick() const {
  if (isShow) GoToLevel.Raise();
}

// Without a next era there is no price to show, so the texts and the chosen view stay as they
// were.
void UnlockLevelBubble::UpdateView() {
  if (!NextEra()) return;
  unlockPrice = GetEvolutionPrice();
  const std::string text =
      Translate("Evolution.Evolve") + "\n" + AmountText(unlockPrice.ResourceType, unlockPrice.Amount);
  priceLabel->SetText(text);
  lockedPriceLabel->SetText(text);
  SetOffered(BuyHelper::IsEnoughResources(unlockPrice));
}

void UnlockLevelBubble::SetOffered(bool isOffered) {
  unlockLevelButton->Object().SetActive(isOffered);
  lockedUnlockLevelView->SetActive(!isOffered);
}

// Completing a running hide also runs its callback, which switches the object off. Activation must
// therefore come after it, or the bubble would pop in unseen.
void UnlockLevelBubble::PlayShowAnimation() {
  animationTween.CompleteAndKill();
  Object().SetActive(true);
  animationTween = PopIn(MapData().NextLevelBubbleShowData);
  isShow = true;
}

void UnlockLevelBubble::PlayHideAnimation() {
  animationTween.CompleteAndKill();
  animationTween =
      PopOut(MapData().NextLevelBubbleHideData).OnComplete(*this, [this] { Object().SetActive(false); });
  isShow = false;
}

// Completing the fresh hide tween at once brings the scale to zero and runs the callback that
// deactivates the object.
void UnlockLevelBubble::HideAtOnce() {
  PlayHideAnimation();
  animationTween.CompleteAndKill();
}

void UnlockUniverseBubble::Init() {
  UnlockLevelBubble::Init();
  universeLabel->SetText(NextUniverseName());
  winEraId = CurrentTimelineEras().back();
}

void UnlockUniverseBubble::UpdateView() {
  const std::string era = Translate(Shared<ErasData>::Get()[winEraId].Name);
  priceLabel->SetText(fmt::format(fmt::runtime(Translate("Evolution.WinFirst")), era));
  // The reveal shows this bubble just before the last evolution, which forgets the battles won so far.
  SetOffered(!NextEra() && IsNextTimelineOpen());
}

// With a `TimelineIndex` of 0 the name ends in 2.
std::string NextUniverseName() {
  return fmt::format("{0} {1}", Translate("Universe"), Shared<SaveData>::Get().TimelineIndex + 2);
}

}  // namespace game
