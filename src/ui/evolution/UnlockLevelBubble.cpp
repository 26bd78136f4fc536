#include "ui/evolution/UnlockLevelBubble.h"

#include "core/IdleGameFormat.h"
#include "economy/eras/ErasData.h"
#include "economy/resources/ResourcesData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "flow/state/BuyHelper.h"
#include "ui/evolution/Evolution.h"
#include "ui/evolution/LevelsMapData.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

void UnlockLevelBubble::Init() {
  unlockLevelButton->Clicked.Subscribe(*this, [this] {
    if (isShow) GoToLevel.Raise();
  });
  HideAtOnce();
}

void UnlockLevelBubble::UpdateView() {
  if (!NextEra()) return;
  const Price price = GetEvolutionPrice();
  const int sprite = Shared<ResourcesData>::Get()[price.ResourceType].SpriteIndex;
  const std::string text = fmt::format("Evolve\n<sprite={0}> {1}", sprite, ToIdleGameFormat(price.Amount));
  priceLabel->SetText(text);
  lockedPriceLabel->SetText(text);
  SetOffered(BuyHelper::IsEnoughResources(price));
}

void UnlockLevelBubble::SetOffered(bool isOffered) {
  unlockLevelButton->Object().SetActive(isOffered);
  lockedUnlockLevelView->SetActive(!isOffered);
}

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

void UnlockLevelBubble::HideAtOnce() {
  PlayHideAnimation();
  animationTween.CompleteAndKill();
}

void UnlockUniverseBubble::Init() {
  UnlockLevelBubble::Init();
  universeLabel->SetText(NextUniverseName());
}

void UnlockUniverseBubble::UpdateView() {
  const EraData& lastEra = Shared<ErasData>::Get()[CurrentTimelineEras().back()];
  priceLabel->SetText("Win " + Translate(lastEra.Name) + " first!");
  // The reveal shows this bubble just before the last evolution, which forgets the battles won so far.
  SetOffered(!NextEra() && IsNextTimelineOpen());
}

std::string NextUniverseName() {
  return fmt::format("Universe {0}", Shared<SaveData>::Get().TimelineIndex + 2);
}

}  // namespace game
