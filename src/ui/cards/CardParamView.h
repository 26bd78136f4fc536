#pragma once

#include <span>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

struct PassiveCardData;

/// A line with one effect of a card.
class CardParamView final : public Component {
 public:
  STORED_FIELDS(iconImage, nameLabel, valueLabel)

  void UpdateView(const std::string& name, const std::string& value);
  void SetIcon(const Sprite* icon);

 private:
  Ref<Image> iconImage;
  Ref<Label> nameLabel;
  Ref<Label> valueLabel;
};

/// Gives each effect a line, with its value at `level` and at the next one, if there is one. Spare lines
/// hide.
void ShowCardEffects(std::span<const Ref<CardParamView>> lines, const PassiveCardData& card, int level);

}  // namespace game
