/*
 * Keeps a column of offer widgets without gaps. Each frame first drops the widgets whose
 * `IsOfferBuy` has become true and closes up the rest, then appends the newly available ones at
 * the bottom. An index in `showedItems` is a widget's place in the column.
 */
#include "ui/offers/WidgetsHudElement.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/UiRect.h"
#include "ui/offers/OfferItemHud.h"

namespace game {

void WidgetsHudElement::Init() {
  HudElement::Init();
  for (const auto& item : offerItemHuds) {
    item->Init();
    if (item->IsOfferBuy()) item->Object().SetActive(false);
  }
}

void WidgetsHudElement::Shutdown() {
  HudElement::Shutdown();
  showedItems.clear();
}

void WidgetsHudElement::OnFrame() {
  if (!IsInited()) return;
  if (std::erase_if(showedItems, [](const auto& item) { return item->IsOfferBuy(); }) > 0) {
    for (std::size_t place = 0; place < showedItems.size(); ++place) MoveToSlot(place, CloseUpSeconds);
  }
  for (const auto& item : offerItemHuds) {
    item->UpdateView();
    if (item->IsOfferBuy() || std::ranges::count(showedItems, item) > 0) continue;
    const std::size_t place = showedItems.size();
    showedItems.push_back(item);
    item->Rectangle().SetAnchoredPosition({Offset.x, SlotY(place) - Offset.y});
    MoveToSlot(place, RiseSeconds);
  }
}

float WidgetsHudElement::SlotY(std::size_t place) const {
  // The centre of the slot, counted downwards: with a height of 150 and a space of 30, place 0 is
  // at -75 and place 1 at -255.
  return -(OfferItemSize.y / 2 + place * (OfferItemSize.y + SpaceValue));
}

void WidgetsHudElement::MoveToSlot(std::size_t place, float seconds) {
  OfferItemHud& item = *showedItems[place];
  // A widget may still be rising when it is moved, and two tweens would fight over its position.
  item.RaiseUpTween.Kill();
  item.RaiseUpTween = TweenAnchoredPosition(item.Rectangle(), {Offset.x, SlotY(place)}, seconds);
}

}  // namespace game
