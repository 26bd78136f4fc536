#pragma once

#include <vector>

#include "ui/cards/OpenedCardItemView.h"

namespace engine {
class GridLayout;
class Template;
}  // namespace engine

namespace game {

/// A header over a grid of card views, as high as they need.
template <class View>
class BaseCardsContainer : public Component {
 public:
  STORED_FIELDS(headerHeight, cardItemViewPrefab, cardsTransform)

  virtual void Init();
  virtual void UpdateView() { CalculateLayout(); }
  virtual void Shutdown();

  const std::vector<Ref<View>>& CardItems() const { return cardItems; }
  /// Null when the card has no view here.
  View* FindCard(PassiveCardType type) const;

 protected:
  virtual bool IsNeedCreateCard(const PassiveCardData& cardData) const = 0;
  /// What it subscribes to ends with the view.
  virtual void SubscribeCard(View&) {}

  /// Appends the views that are missing.
  void CreateCards();
  void CalculateLayout();

  std::vector<Ref<View>> cardItems;

 private:
  float headerHeight = 0;
  const Template* cardItemViewPrefab = nullptr;
  Ref<GridLayout> cardsTransform;
  Scope whileInited;
};

extern template class BaseCardsContainer<OpenedCardItemView>;
extern template class BaseCardsContainer<BaseCardItemView>;

/// The cards that the player owns. Each opens its card screen.
class OpenedCardsContainer final : public BaseCardsContainer<OpenedCardItemView> {
 public:
  void UpdateView() override;

 private:
  bool IsNeedCreateCard(const PassiveCardData& cardData) const override;
  void SubscribeCard(OpenedCardItemView& view) override;
};

/// The cards that are still to be found. It switches itself off when there are none.
class ClosedCardsContainer final : public BaseCardsContainer<BaseCardItemView> {
 public:
  void UpdateView() override;

 private:
  bool IsNeedCreateCard(const PassiveCardData& cardData) const override;
};

}  // namespace game
