#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that is on or off, and changes with each click.
class Toggle : public Button {
 public:
  template <class Visitor>
  void VisitFields(Visitor& visitor) {
    Button::VisitFields(visitor);
    VisitEach(visitor, "IsOn, WhenOn, WhenOff", isOn, whenOn, whenOff);
  }

  bool IsOn() const { return isOn; }
  /// Raises `Changed` if the value is new.
  void SetOn(bool isNowOn);
  void SetOnSilently(bool isNowOn);

  Event<bool> Changed;

 protected:
  void OnLoaded() override;
  void OnClicked() override;

 private:
  bool isOn = false;
  /// Active only in that state; both are optional.
  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
};

}  // namespace engine
