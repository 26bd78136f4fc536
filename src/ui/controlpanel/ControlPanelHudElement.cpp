/*
 * Keeps track of the one open panel among the control panel's items. Showing and hiding methods
 * merely activate or deactivate items; the items' events lead back to the two handlers at the end,
 * where `currentControlPanelItem` changes. An item activated by other means therefore takes the
 * same path.
 */
#include "ui/controlpanel/ControlPanelHudElement.h"

#include <stdexcept>

#include "core/Shared.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/controlpanel/ControlPanelItem.h"
#include "ui/hud/HudService.h"
#include "ui/widgets/Bindings.h"

namespace game {

ControlPanelHudElement& ControlPanelHudElement::Get() {
  return *Shared<HudService>::Get().GetHudElement<ControlPanelHudElement>(HudElementType::ControlPanel);
}

void ControlPanelHudElement::Init() {
  HudElement::Init();
  for (const auto& item : controlPanelItems) {
    item->Init();
    item->ActivatedEvent.Subscribe(
        WhileInited(), [this](ControlPanelItem& active) { ControlPanelItem_OnActivatedEvent(active); });
    item->DeactivatedEvent.Subscribe(
        WhileInited(), [this](ControlPanelItem& inactive) { ControlPanelItem_OnDeactivatedEvent(inactive); });
  }
}

void ControlPanelHudElement::Shutdown() {
  for (const auto& item : controlPanelItems) item->Shutdown();
  HudElement::Shutdown();
}

void ControlPanelHudElement::Show() {
  HudElement::Show();
  KeepFresh(
      WhileShown(), [this] { UpdateBadges(); }, ResourceType::Gold);
}

void ControlPanelHudElement::Hide() {
  // The deactivation event clears the current item, so the next `UpdateView` opens the default
  // panel again.
  if (currentControlPanelItem) currentControlPanelItem->Deactivate();
  HudElement::Hide();
}

void ControlPanelHudElement::UpdateView() {
  if (!IsInited()) return;
  // Opens the default just when nothing is open, so a refresh leaves the player's panel alone.
  if (!currentControlPanelItem) ShowHudElement(defaultControlPanelItemType);
  UpdateBadges();
}

void ControlPanelHudElement::UpdateBadges() {
  for (const auto& item : controlPanelItems) item->UpdateView();
}

ControlPanelItem* ControlPanelHudElement::FindControlPanelItem(HudElementType type) const {
  for (const auto& item : controlPanelItems) {
    if (item->ShowHudElement() == type) return item.Get();
  }
  return nullptr;
}

void ControlPanelHudElement::ShowHudElement(HudElementType type) {
  ControlPanelItem* item = FindControlPanelItem(type);
  // An unknown type leaves the open panel in place, and asking for the panel already open does not
  // restart it.
  if (!item || currentControlPanelItem == item) return;
  if (currentControlPanelItem) currentControlPanelItem->Deactivate();
  item->Activate();
}

void ControlPanelHudElement::HideHudElement(HudElementType type) {
  if (currentControlPanelItem && currentControlPanelItem->ShowHudElement() == type) {
    currentControlPanelItem->Deactivate();
  }
}

void ControlPanelHudElement::ReturnToDefaultPanel() {
  // With no panel open this does nothing; opening the first one is left to `UpdateView`.
  if (currentControlPanelItem) ShowHudElement(defaultControlPanelItemType);
}

void ControlPanelHudElement::UnlockControlPanelItem(HudElementType type) {
  ControlPanelItem* item = FindControlPanelItem(type);
  // Unlike `ShowHudElement`, which ignores an unknown type, unlocking one is an error.
  if (!item) throw std::out_of_range(fmt::format("ControlPanelItem with type {0} not found", type));
  item->Unlock();
}

void ControlPanelHudElement::ControlPanelItem_OnActivatedEvent(ControlPanelItem& item) {
  // Covers an item activated without `ShowHudElement`, when the previous one is still current. It
  // must be closed before the new item is stored, or its reference would be lost.
  if (currentControlPanelItem && currentControlPanelItem != &item) currentControlPanelItem->Deactivate();
  currentControlPanelItem = item;
  SoundHelper::PlayUiSound(SoundId::UiButtonDoubleClick);
}

void ControlPanelHudElement::ControlPanelItem_OnDeactivatedEvent(const ControlPanelItem& item) {
  // The comparison keeps the deactivation of some other item from clearing the one that is open.
  if (currentControlPanelItem.Get() == &item) currentControlPanelItem = nullptr;
}

}  // namespace game
