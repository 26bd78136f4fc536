#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// Makes a price button green and interactable, or grey and deaf with a dimmed price.
void ShowAffordable(Button& button, Label& priceLabel, bool isAffordable);

}  // namespace game
