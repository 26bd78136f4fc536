#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/screens/UiScreenType.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

namespace game {

/// A widget in the column of offers, which opens its offer's screen.
class OfferItemHud : public Component {
 public:
  STORED_FIELDS(offerButton, showScreenType)

  virtual std::string_view ProductId() const { return {}; }
  /// True when there is nothing to offer, and the widget is hidden.
  virtual bool IsOfferBuy() const { return false; }
  virtual void Init() {}
  virtual void UpdateView() {}
  virtual void Shutdown() {}

  UiRect& Rectangle() const;

  /// The widget's move to its place in the column.
  Tween RaiseUpTween;

 protected:
  virtual void OfferButton_OnClick();

  Ref<Button> offerButton;

 private:
  void OnEnable() override;

  UiScreenType showScreenType{};
};

}  // namespace game
