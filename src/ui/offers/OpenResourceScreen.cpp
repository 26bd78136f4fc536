/*
 * Presents a newly opened resource among the others of its collection. `Show` fills the slots from
 * the first `OpenResource` request and hands the matching slot to `Highlight`, whose sequence
 * waits for the window, bounces the slot and then fades in the close graphic. The request stays
 * until the close button disposes of it.
 */
#include "ui/offers/OpenResourceScreen.h"

#include "economy/offers/Offers.h"
#include "economy/resources/ResourcesData.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {

float OpenResourceScreen::Show() {
  const float duration = UiScreenWithAnimation::Show();
  // Starts with an alpha of 0; the last step of the highlight brings it up to `CloseAlpha`.
  CloseGraphic().Color = Color{1, 1, 1, 0};

  const ResourcesData& resources = Shared<ResourcesData>::Get();
  const ResourceType opened = GetComponent<OpenResource>(requests->First()).ResourceType;
  const std::vector<ResourceType>& collection = resources.CollectionSet[resources[opened].CollectionType];
  OpenResourceItem* openedItem = nullptr;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Slots are reused between shows, so those past the end of the collection are switched off:
    // with 5 slots and 3 resources, the last 2 are hidden.
    items[i]->Object().SetActive(i < collection.size());
    if (i >= collection.size()) continue;
    items[i]->ResourceImage().Sprite = resources[collection[i]].Sprite;
    if (collection[i] == opened) openedItem = items[i].Get();
  }
  return openedItem ? duration + Highlight(*openedItem, duration) : duration;
}

float OpenResourceScreen::Highlight(OpenResourceItem& item, float delay) {
  // As the slot's child, the effect stays with it while the row is laid out and the window pops.
  itemVfx->Object().SetParent(&item.Object(), Keep::LocalPose);
  itemVfx->Object().SetActive(true);
  // Two yoyo loops of 0.25 s scale the slot up and back. The joined colour tween is delayed by one
  // loop, so it runs from 0.25 s to 0.5 s, during the way back.
  showSequence = NewSequence(*this)
                     .AppendInterval(delay)
                     .Append(TweenScale(item.Object(), BounceScale, BounceSeconds).Looped(2, LoopType::Yoyo))
                     .Join(TweenColor(item.ResourceImage(), Color{}, BounceSeconds).Delayed(BounceSeconds))
                     .Append(TweenAlpha(CloseGraphic(), CloseAlpha, CloseFadeSeconds));
  return showSequence.Duration();
}

Graphic& OpenResourceScreen::CloseGraphic() const { return closeButton->Object().GetComponent<Graphic>(); }

void OpenResourceScreen::OnEnable() {
  OnClick(WhileRunning(), *closeButton, [this] { CloseButton_OnClick(); });
}

void OpenResourceScreen::OnDisable() {
  if (itemVfx) itemVfx->Object().SetActive(false);
  showSequence.CompleteAndKill();
}

void OpenResourceScreen::CloseButton_OnClick() {
  if (!requests->IsEmpty()) Dispose(requests->First());
  Shared<UiService>::Get().HideActiveScreen();
}

}  // namespace game
