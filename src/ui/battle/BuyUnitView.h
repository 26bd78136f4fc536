#pragma once

#include "core/Prelude.h"
#include "engine/base/BigDouble.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class CellableUiProgressBar;

/// The button of one unit on offer. While the unit is too dear, it is dull and fills up as the food grows.
class BuyUnitView final : public Component {
 public:
  STORED_FIELDS(lockedView, buyUnitButton, iconBackground, icon, unitPriceLabel, progressBar)

  /// `index` counts in `RuntimeData::CurrentUnits`. The button is named after the unit's type: "BuyType1".
  void Init(int index);
  void Enable();
  void Disable();
  /// Shows the whole units of food, and the share `fillAmount` of the next, against the price.
  void UpdateProgress(BigDouble currentValue, float fillAmount);
  /// A locked unit shows a padlock in place of its button.
  void Locked() { SetLocked(true); }
  void Unlocked() { SetLocked(false); }

  Button& BuyUnitButton() const { return *buyUnitButton; }
  int UnitIndex() const { return unitIndex; }

  /// With the unit's index.
  Event<int> OnPress;

 private:
  void BuyUnitButton_OnClick() { OnPress.Raise(unitIndex); }
  void SetLocked(bool isLocked);

  Ref<SceneObject> lockedView;
  Ref<Button> buyUnitButton;
  Ref<Image> iconBackground;
  Ref<Image> icon;
  Ref<Label> unitPriceLabel;
  Ref<CellableUiProgressBar> progressBar;
  BigDouble price;
  Color defaultTextColor;
  int unitIndex = 0;
};

}  // namespace game
