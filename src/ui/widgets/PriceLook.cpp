/*
 * Switches a price button between usable, green with a white price, and blocked, grey with a
 * dimmed price.
 */
#include "ui/widgets/PriceLook.h"

#include "core/Shared.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/data/UiData.h"

namespace game {

void ShowAffordable(Button& button, Label& priceLabel, bool isAffordable) {
  const UiData& data = Shared<UiData>::Get();
  button.IsInteractable = isAffordable;
  // The sprite belongs to the Image on the button's own object, so that object needs both
  // components.
  button.Object().GetComponent<Image>().Sprite =
      isAffordable ? data.ButtonVisualData.GreenSprite : data.ButtonVisualData.GraySprite;
  priceLabel.Color = isAffordable ? Color::White : data.BattleUiData.DisabledTextColor;
}

}  // namespace game
