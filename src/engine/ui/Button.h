#pragma once

#include "engine/base/Event.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Takes the touches on its rectangle and on its descendants. A click is a finger that goes down and comes up
/// on it without scrolling in between.
class Button : public UiElement {
 public:
  STORED_FIELDS(IsInteractable, GreysOut, PressedTint)

  /// Whether a finger is down on the button.
  bool IsPressed() const { return fingers > 0; }

  void Influence(UiState& state) const override;
  bool CatchesTouches() const override { return true; }

  Event<> Clicked;
  /// A finger went down on the button; and that press ended, with a click or without.
  Event<> Pressed;
  Event<> Released;

  /// A button that is not interactable still blocks touches.
  bool IsInteractable = true;
  /// The subtree's images turn grey while the button is not interactable.
  bool GreysOut = false;
  /// Multiplies the subtree's colours while the button is pressed.
  Color PressedTint;

 protected:
  virtual void OnClicked() { Clicked.Raise(); }

 private:
  friend class TouchRouter;

  int fingers = 0;
};

}  // namespace engine
