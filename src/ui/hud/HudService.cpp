/*
 * Turns requests to show or hide a HUD type into animations, one at a time for each element. A
 * request is stored in the type's entry, `FollowRequest` starts the transition, and
 * `FinishTransition` looks again in case the request changed meanwhile. `Init` must come first, as
 * it builds the map that requests go through. `InitHudElements` and `ShutdownHudElements` then
 * frame each scene.
 */
#include "ui/hud/HudService.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiRect.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

namespace {

/// Makes the first show of a scene start from out of sight.
void PutAway(HudElement& element) {
  if (element.AppearType == HudElementAppearType::Position) {
    element.UiRectangle->SetAnchoredPosition(element.HiddenSlot->AnchoredPosition());
  } else if (element.AppearType == HudElementAppearType::Fade) {
    element.AlphaGroup->Alpha = 0;
  }
  element.Object().SetActive(false);
}

// A shown object is activated at once so that its movement can be seen; a hidden one is
// deactivated only after the movement has ended.
void PlayAppear(HudElement& element, bool isShowing, Tween movement) {
  element.Sequence = NewSequence(element).Append(movement);
  if (isShowing) {
    element.Object().SetActive(true);
  } else {
    element.Sequence.AppendCall([&element] { element.Object().SetActive(false); });
  }
}

/// An element takes touches from the end of its appear animation to the request to hide it. A press while it
/// comes was aimed at what lay there before; one while it goes must not open anything over what sent it away.
void TakeTouches(const HudElement& element, bool isTaking) {
  if (const auto& group = element.AlphaGroup) group->IsInteractable = isTaking;
}

}  // namespace

void HudService::OnLoaded() {
  for (HudElement* element : Object().FindAllInChildren<HudElement>(Inactive::Include)) {
    hudElements.emplace_back(element);
  }
}

void HudService::Init() {
  for (const auto& element : hudElements) hudElementsHashes.Add(element->Type(), {element});
  LocalizationSheets::Get().LanguageChanged.Subscribe(*this, [this] { UpdateShownViews(); });
}

void HudService::UpdateShownViews() const {
  for (const auto& element : hudElements) {
    if (element->IsShown()) element->UpdateView();
  }
}

// Elements are active while their `Init` runs, and `PutAway` deactivates each one afterwards.
void HudService::InitHudElements() {
  Object().SetActive(true);
  for (const auto& element : hudElements) {
    element->Object().SetActive(true);
    element->Init();
    PutAway(*element);
  }
}

// Killing the sequence first, without completing it, keeps `FinishTransition` from following an
// old request. Shown elements are then hidden with zero duration, and the second kill drops
// whatever sequence that started.
void HudService::ShutdownHudElements() {
  for (const auto& element : hudElements) {
    element->Sequence.Kill();
    if (element->IsShown()) {
      Appear(*element, false, true);
      element->Hide();
    }
    if (element->IsInited()) element->Shutdown();
    element->Sequence.Kill();
    element->Object().SetActive(false);
  }
  // Keeps the element and resets the three flags to false, so the next scene starts with no
  // request and no transition.
  for (auto& [type, entry] : hudElementsHashes) entry = {entry.Element};
  Object().SetActive(false);
}

void HudService::OnFrame() {
  for (const auto& element : hudElements) {
    if (element->IsInited()) element->Run();
  }
}

// A killed sequence won't report its end, so the flag is cleared here. Left set, it would make
// `FollowRequest` return early on later requests.
void HudService::OnDisable() {
  for (auto& [type, entry] : hudElementsHashes) {
    if (entry.Element) entry.Element->Sequence.Kill();
    entry.IsInTransition = false;
  }
}

void HudService::ShowHudElement(HudElementType type, bool isImmediately) {
  SetHudElementVisible(type, true, isImmediately);
}

void HudService::HideHudElement(HudElementType type, bool isImmediately) {
  SetHudElementVisible(type, false, isImmediately);
}

// Repeating the current request does nothing, even with another `isImmediately`. Hiding an unknown
// type also ends here, because such a type counts as not visible.
void HudService::SetHudElementVisible(HudElementType type, bool isVisible, bool isImmediately) {
  if (IsHudElementVisible(type) == isVisible) return;
  Entry& entry = hudElementsHashes[type];
  entry.IsVisible = isVisible;
  entry.IsImmediately = isImmediately;
  FollowRequest(entry);
  TakeTouches(*entry.Element, entry.IsVisible && !entry.IsInTransition);
}

void HudService::HideAllVisibleHudElement(bool isImmediately) {
  for (const auto& [type, entry] : hudElementsHashes) HideHudElement(type, isImmediately);
}

bool HudService::IsHudElementVisible(HudElementType type) const {
  const Entry* entry = hudElementsHashes.Find(type);
  return entry && entry->IsVisible;
}

bool HudService::IsHudElementsInTransactionState(HudElementType type) const {
  const Entry* entry = hudElementsHashes.Find(type);
  return entry && entry->IsInTransition;
}

// Say a hide arrives while the element is sliding in: `IsInTransition` is true, so only the entry
// changes. When the slide ends, `IsShown` is true but `IsVisible` is false, and the hide starts. A
// show that follows before the slide ends cancels this, as both are true again.
void HudService::FollowRequest(Entry& entry) {
  HudElement& element = *entry.Element;
  const bool isShowing = entry.IsVisible;
  if (entry.IsInTransition || element.IsShown() == isShowing) return;

  // Set before the element's own methods run, so a request they make for the same type is only
  // recorded.
  entry.IsInTransition = true;
  element.Sequence.CompleteAndKill();
  if (isShowing) element.Show();
  Appear(element, isShowing, entry.IsImmediately);
  isShowing ? element.UpdateView() : element.Hide();

  // A switched element has no running sequence, so its transition ends within this call. The
  // callback refers to the entry itself, which must stay in place while the animation runs.
  if (element.Sequence.IsPlaying()) {
    element.Sequence.OnComplete(*this, [this, &entry] { FinishTransition(entry); });
  } else {
    FinishTransition(entry);
  }
}

void HudService::FinishTransition(Entry& entry) {
  entry.IsInTransition = false;
  FollowRequest(entry);
  // Evaluated after `FollowRequest`, which may have started the opposite transition; touches then
  // stay off.
  TakeTouches(*entry.Element, entry.IsVisible && !entry.IsInTransition);
}

void HudService::Appear(HudElement& element, bool isShowing, bool isImmediately) const {
  const float seconds = isImmediately ? 0 : isShowing ? showDuration : hideDuration;
  switch (element.AppearType) {
    case HudElementAppearType::None: return;
    case HudElementAppearType::SimpleSwitch: return element.Object().SetActive(isShowing);
    case HudElementAppearType::Position: {
      const Vec2 target = (isShowing ? element.VisibleSlot : element.HiddenSlot)->AnchoredPosition();
      return PlayAppear(element, isShowing, TweenAnchoredPosition(*element.UiRectangle, target, seconds));
    }
    case HudElementAppearType::Fade:
      return PlayAppear(element, isShowing, TweenAlpha(*element.AlphaGroup, isShowing ? 1 : 0, seconds));
    case HudElementAppearType::Custom: return element.CustomAppear(isShowing, isImmediately);
  }
}

}  // namespace game
