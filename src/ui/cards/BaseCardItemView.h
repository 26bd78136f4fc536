#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "flow/data/CardTypes.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

struct PassiveCardData;

/// A card by its picture alone.
class BaseCardItemView : public Component {
 public:
  STORED_FIELDS(iconImage)

  virtual void Init(const PassiveCardData& cardData, int maxLevel);
  /// `maxCards` is the number of copies that leave the level.
  virtual void UpdateView(int /*level*/, int /*currentCards*/, int /*maxCards*/) {}
  /// Calls `UpdateView` with the card's present progress.
  void ShowProgress();

  PassiveCardType CardType() const { return cardType; }

 private:
  Ref<Image> iconImage;
  PassiveCardType cardType{};
};

}  // namespace game
