/*
 * Runs a tab from tap to badge. A tap goes through `ToggleButton_OnClick` to `Activate`, which
 * switches the visuals and the HUD element in `ShowSelected` and then raises `ActivatedEvent`;
 * `Deactivate` takes the same path back. The save keeps which tabs are unlocked and which were
 * ever opened, `RuntimeData` keeps the taps, and the badge is worked out from both.
 */
#include "ui/controlpanel/ControlPanelItem.h"

#include "core/utilities/Collections.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "sdk/analytics/AnalyticKeys.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "ui/hud/HudService.h"
#include "ui/widgets/WarningPointer.h"

namespace game {

namespace {

constexpr float IconRise = 50;
constexpr float SelectSeconds = 0.1f;
constexpr float UnlockDelay = 0.25f;
constexpr float UnlockSeconds = 0.75f;

}  // namespace

Button& ControlPanelItem::ToggleButton() const { return *toggleButton; }

// Keeps the resting height, from which both tween targets are worked out.
void ControlPanelItem::OnLoaded() { startPositionY = iconImage->Rectangle().AnchoredPosition().y; }

void ControlPanelItem::Init() {
  toggleButton->Clicked.Subscribe(initedScope, [this] { ToggleButton_OnClick(); });
  // A tab stored as unlocked stays so whatever the save says; only a locked one is looked up.
  if (!isLocked) return;
  isLocked = !Contains(Shared<SaveData>::Get().OpenedControlItems, showHudElement);
  iconImage->Object().SetActive(!isLocked);
  lockImage->Object().SetActive(isLocked);
}

void ControlPanelItem::Shutdown() {
  initedScope.End();
  if (isActive) Deactivate();
  // Must follow `Deactivate`, which refreshes the badge and may turn it on again.
  if (warningPointer) warningPointer->CustomUpdate(false);
}

void ControlPanelItem::UpdateView() {
  if (warningPointer) warningPointer->CustomUpdate(!isActive && CanShowPointer());
}

bool ControlPanelItem::CanShowPointer() const {
  // A badge on a padlock would ask for a tap that does nothing.
  if (isLocked) return false;
  // A tab never opened in this save wears a badge even without news.
  if (!Contains(Shared<SaveData>::Get().FirstControlItemsOpen, showHudElement)) return true;
  return !Contains(Shared<RuntimeData>::Get().FirstControlItemsOpen, showHudElement) && HasNews();
}

void ControlPanelItem::ToggleButton_OnClick() {
  if (isLocked || isActive) return;
  Activate();
  // Only taps are recorded here, so a tab opened by a direct `Activate` can still show its news
  // later.
  AddUnique(Shared<RuntimeData>::Get().FirstControlItemsOpen, showHudElement);
}

void ControlPanelItem::Activate() {
  const bool isFirstTime = AddUnique(Shared<SaveData>::Get().FirstControlItemsOpen, showHudElement);
  if (isFirstTime && showHudElement == HudElementType::LevelMap) {
    Shared<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::OpenEvolutionMap);
  }
  ShowSelected(true);
  ActivatedEvent.Raise(*this);
}

void ControlPanelItem::Deactivate() {
  ShowSelected(false);
  DeactivatedEvent.Raise(*this);
}

void ControlPanelItem::ShowSelected(bool isSelected) {
  backImage->Color = isSelected ? Color::White : Color::Clear;
  // From a resting height of 20 the icon goes to 70 and back to 20, even when a tween is cut
  // short.
  const float iconY = startPositionY + (isSelected ? IconRise : 0);
  visualSequence.CompleteAndKill();
  visualSequence = NewSequence(*this)
                       .Append(TweenAnchoredPosition(iconImage->Rectangle(), Axis::Y, iconY, SelectSeconds))
                       .Join(TweenAlpha(*textLabel, isSelected ? 1 : 0, SelectSeconds));
  Shared<HudService>::Get().SetHudElementVisible(showHudElement, isSelected);
  // Set before `UpdateView`, which hides the badge of an active tab.
  isActive = isSelected;
  UpdateView();
}

void ControlPanelItem::Unlock() {
  unlockSequence.CompleteAndKill();
  isLocked = false;
  // Taps are held off until the icon has replaced the padlock: 0.25 s of delay and 0.75 s of
  // scaling.
  toggleButton->IsInteractable = false;
  SceneObject& icon = iconImage->Object();
  icon.SetActive(true);
  icon.SetLocalScale(Vec3(0));
  unlockSequence = NewSequence(*this)
                       .Append(TweenScale(lockImage->Object(), 0, UnlockSeconds))
                       .Join(TweenScale(icon, 1, UnlockSeconds).Eased(Ease::OutBack))
                       .Delayed(UnlockDelay)
                       .OnComplete(*this, [this] {
                         toggleButton->IsInteractable = true;
                         lockImage->Object().SetActive(false);
                         UpdateView();
                       });
}

}  // namespace game
