#pragma once

#include <vector>

#include "ui/hud/HudElement.h"

namespace game {

class ControlPanelItem;

/// The tab bar of the main mode. Its panels open and close only through it, so at most one is open.
class ControlPanelHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, controlPanelItems, defaultControlPanelItemType)

  /// The one below the shared `HudService`.
  static ControlPanelHudElement& Get();

  HudElementType Type() const override { return HudElementType::ControlPanel; }
  void Init() override;
  void Shutdown() override;
  void Show() override;
  void Hide() override;
  /// Opens the default panel when no tab is current, and refreshes the badges.
  void UpdateView() override;

  /// Opens the panel, even a locked one; does nothing when no tab has it.
  void ShowHudElement(HudElementType type);
  /// Closes the panel if it is the open one, which leaves none open.
  void HideHudElement(HudElementType type);
  /// What a panel's close button does; nothing while no tab is current.
  void ReturnToDefaultPanel();
  /// Throws when no tab has the type.
  void UnlockControlPanelItem(HudElementType type);

  /// Both may be null.
  ControlPanelItem* FindControlPanelItem(HudElementType type) const;
  ControlPanelItem* CurrentControlPanelItem() const { return currentControlPanelItem.Get(); }
  HudElementType DefaultControlPanelItemType() const { return defaultControlPanelItemType; }

 private:
  void ControlPanelItem_OnActivatedEvent(ControlPanelItem& item);
  void ControlPanelItem_OnDeactivatedEvent(const ControlPanelItem& item);
  void UpdateBadges();

  std::vector<Ref<ControlPanelItem>> controlPanelItems;
  HudElementType defaultControlPanelItemType{};
  Ref<ControlPanelItem> currentControlPanelItem;
};

}  // namespace game
