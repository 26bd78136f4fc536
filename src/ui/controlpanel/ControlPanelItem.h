#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "flow/data/HudElementType.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class WarningPointer;

/// A tab of the control panel: it shows one HUD element while it is active.
class ControlPanelItem : public Component {
 public:
  STORED_FIELDS(toggleButton, backImage, iconImage, textLabel, warningPointer, showHudElement, isLocked,
                lockImage)

  /// An override that needs its badge refreshed subscribes `UpdateView` with `WhileInited()`.
  virtual void Init();
  /// Refreshes the badge.
  virtual void UpdateView();
  virtual void Shutdown();
  virtual void Activate();
  virtual void Deactivate();
  /// Turns the padlock into the icon. The caller records it in the save.
  virtual void Unlock();

  HudElementType ShowHudElement() const { return showHudElement; }
  bool IsActive() const { return isActive; }
  Button& ToggleButton() const;

  Event<ControlPanelItem&> ActivatedEvent;
  Event<ControlPanelItem&> DeactivatedEvent;

 protected:
  /// Whether something waits behind the tab, which the badge tells until the tab is next tapped.
  virtual bool HasNews() const { return false; }
  const Scope& WhileInited() const { return initedScope; }

 private:
  void OnLoaded() override;

  virtual void ToggleButton_OnClick();
  virtual bool CanShowPointer() const;
  void ShowSelected(bool isSelected);

  Ref<Button> toggleButton;
  Ref<Image> backImage;
  Ref<Image> iconImage;
  Ref<Label> textLabel;
  Ref<WarningPointer> warningPointer;
  HudElementType showHudElement{};
  bool isLocked = false;
  Ref<Image> lockImage;
  bool isActive = false;
  float startPositionY = 0;
  Tween visualSequence;
  Tween unlockSequence;
  Scope initedScope;
};

}  // namespace game
