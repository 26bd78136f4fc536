#pragma once

#include "flow/data/CardTypes.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class ClosedCardsContainer;
class OpenedCardItemView;
class OpenedCardsContainer;

/// The collection of passive cards: those that the player owns, over those still to be found.
class CardsHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, closeButton, goToBankButton, totalEffectsButton, contentView,
                          openedCardsContainer, closedCardsContainer, cardCountLabel)

  HudElementType Type() const override { return HudElementType::Cards; }
  void Init() override;
  void Shutdown() override;
  void UpdateView() override;

  /// Null for a card that has no view among the opened ones.
  OpenedCardItemView* TryGetCardItemView(PassiveCardType type) const;
  void LockScroll(bool isLocked);
  bool IsDirty() const { return isDirty; }
  /// Until the next `UpdateView`.
  void SetDirty(bool value) { isDirty = value; }

 private:
  Ref<Button> closeButton;
  Ref<Button> goToBankButton;
  Ref<Button> totalEffectsButton;
  Ref<ScrollView> contentView;
  Ref<OpenedCardsContainer> openedCardsContainer;
  Ref<ClosedCardsContainer> closedCardsContainer;
  Ref<Label> cardCountLabel;
  bool isDirty = false;
};

}  // namespace game
