#pragma once

#include "ui/narrative/pointers/PointerAction.h"

namespace engine {
class Button;
}

namespace game {

/// Lifts a button above the dimming and the input lock, points at it, and is done when it has been clicked.
/// It is also done when the button is missing, goes out of sight or stays switched off, so that it never
/// waits for the impossible.
class ButtonPointerAction : public PointerAction {
 public:
  STORED_FIELDS_EXTENDING(PointerAction, Offset, IsFadeNeeded)

  static constexpr int LiftedSortingOrder = 1100;

  void OnStart() final;
  bool Execute() final;

  /// The fingertip's place on the button.
  Vec2 Offset;
  bool IsFadeNeeded = false;

 protected:
  /// May be null.
  virtual Button* FindButton() const = 0;
  /// Shows the finger, and the dimming if it is needed.
  virtual void PointAt(SceneObject& button) = 0;
  /// Undoes `PointAt`, apart from the finger. The button is null when it has been destroyed.
  virtual void StopPointingAt(SceneObject* button) = 0;

 private:
  void Cleanup() final;
  void OnButtonClicked() { isClicked = true; }
  /// Asked once a frame.
  bool IsWorthWaiting();

  Ref<Button> tutorialButton;
  Scope whilePointing;
  float switchedOffSeconds = 0;
  bool isPointing = false;
  bool isClicked = false;
};

}  // namespace game
