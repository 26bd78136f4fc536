/*
 * Shows a timed offer as a caption and a filling image, driven by two filters that tell waiting
 * offers from active ones. `UpdateView` picks the first entity of the filter that applies and
 * reads its `Timer`. Derived widgets name the offer's component and may replace the captions.
 */
#pragma once

#include "core/entities/Filter.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/timers/Timer.h"
#include "economy/offers/Offers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/offers/OfferItemHud.h"

namespace game {

/// The widget of a timed offer whose entities carry `T`.
template <class T>
class BaseOfferItemHud : public OfferItemHud {
 public:
  STORED_FIELDS_EXTENDING(OfferItemHud, textLabel, filledImage, activeObject)

  bool IsOfferBuy() const override { return waitingOffers->IsEmpty() && activeOffers->IsEmpty(); }

  void UpdateView() override {
    Object().SetActive(!IsOfferBuy());
    // Beyond this point at least one filter has an entity, which the calls of `First` below rely
    // on.
    if (IsOfferBuy()) return;
    // A waiting offer wins if both filters have one.
    const bool isWaiting = !waitingOffers->IsEmpty();
    const Timer& timer = GetComponent<Timer>(isWaiting ? waitingOffers->First() : activeOffers->First());
    // With 30 of 120 seconds left the image is filled to 0.25. A timer without an initial time
    // shows 0 instead of dividing by zero.
    filledImage->FillAmount = timer.InitialTime > 0 ? Clamp01(timer.TimeLeft / timer.InitialTime) : 0;
    textLabel->SetText(isWaiting ? WaitingText() : ActiveText());
    // Without the optional object the button is never hidden here, and stays in place while the
    // offer runs.
    if (!activeObject) return;
    activeObject->SetActive(!isWaiting);
    offerButton->Object().SetActive(isWaiting);
  }

 protected:
  static constexpr std::string_view FreeCaption = "Free";
  static constexpr std::string_view ActiveCaption = "Active";

  virtual std::string_view WaitingText() const { return FreeCaption; }
  virtual std::string_view ActiveText() const { return ActiveCaption; }

  Filter<GameOffer, Timer, T, Waiting> waitingOffers;
  Filter<GameOffer, Timer, T, Active> activeOffers;

 private:
  Ref<Label> textLabel;
  Ref<Image> filledImage;
  /// Optional: takes the button's place while the offer runs.
  Ref<SceneObject> activeObject;
};

}  // namespace game
