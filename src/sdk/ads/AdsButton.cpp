/*
 * Keeps a button's look and its interactable flag in step with whether a rewarded ad is loaded.
 * Enabling it computes the state and subscribes to clicks and ad events; a click moves it to the
 * locked `WatchAds` state, and a later ad or ticket event computes the state afresh.
 * `UpdateContent` is where the state changes.
 */
#include "sdk/ads/AdsButton.h"

#include <algorithm>

#include "core/Shared.h"
#include "economy/currency/CurrencyType.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "outside/ads/AdMediation.h"
#include "sdk/ads/AdsService.h"

namespace game {

void AdsButton::OnEnable() {
  freeTicketsAllowed = std::ranges::count(contents, StateType::FreeTickets, &ContentData::StateType) > 0;
  // Runs before the services are looked up, so a button that returns early below still shows
  // `Loading`.
  Refresh();
  button->Clicked.Subscribe(WhileRunning(), [this] { OnClick(); });

  // A button that is active in the boot scene wakes before the services; it is enabled again when shown.
  auto* ads = Shared<AdsService>::Find();
  auto* mediation = Shared<outside::AdMediation>::Find();
  if (!ads || !mediation) return;
  const auto refresh = [this](const auto&...) { Refresh(); };
  ads->OnRewardedVideoFailed.Subscribe(WhileRunning(), refresh);
  ads->OnTicketRequestFinished.Subscribe(WhileRunning(), refresh);
  mediation->RewardedVideo.Closed.Subscribe(WhileRunning(), refresh);
  mediation->RewardedVideo.ShowFailed.Subscribe(WhileRunning(), refresh);
  // News of a loaded ad matters only to a locked button; one that is ready or free keeps its
  // state.
  mediation->RewardedVideo.Available.Subscribe(WhileRunning(), [this] {
    if (IsLocked()) Refresh();
  });
}

// A missing service counts as `Loading`, so the button stays locked until there is one.
AdsButton::StateType AdsButton::GetState() const {
  const auto* ads = Shared<AdsService>::Find();
  return ads && ads->IsRewardAdsAvailable() ? StateType::NotAds : StateType::Loading;
}

void AdsButton::UpdateContent(StateType newState) {
  if (newState == stateType) return;
  const bool wasLocked = IsLocked();
  stateType = newState;
  // Going from an unlocked state to `None` or `Free` leaves the flag as the button's owner set it.
  // Coming from a locked state, it has to be written, or the button would stay disabled.
  const bool leavesButtonAlone = !wasLocked && (newState == StateType::None || newState == StateType::Free);
  if (button && !leavesButtonAlone) button->IsInteractable = !IsLocked();

  // Everything is hidden before anything is shown. In a single pass, an object listed for two
  // states could be shown for the first and hidden again for the second.
  for (const ContentData& content : contents) {
    if (content.Context) content.Context->SetActive(false);
  }
  for (const ContentData& content : contents) {
    if (content.Context && content.StateType == stateType) content.Context->SetActive(true);
  }
}

void AdsButton::CurrencyUpdated(CurrencyType currencyType) {
  if (currencyType == CurrencyType::Tickets || stateType == StateType::FreeTickets) Refresh();
}

void AdsButton::OnClick() {
  if (stateType == StateType::Free) return;
  UpdateContent(stateType == StateType::FreeTickets ? GetState() : StateType::WatchAds);
}

}  // namespace game
