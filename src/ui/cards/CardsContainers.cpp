/*
 * Fills a grid with one view for each card the container accepts, and sizes it to fit. `Init`
 * creates the first views; later `UpdateView` calls compare them with the opened cards in the
 * save, where the opened container adds what is missing and the closed one drops what has been
 * found.
 */
#include "ui/cards/CardsContainers.h"

#include "core/Shared.h"
#include "core/utilities/Collections.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiRect.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "ui/cards/CardQueries.h"
#include "ui/screens/UiService.h"

namespace game {
namespace {

bool IsOpened(PassiveCardType type) { return Contains(Shared<SaveData>::Get().OpenedPassiveCards, type); }

}  // namespace

template <class View>
void BaseCardsContainer<View>::Init() {
  // A level gained elsewhere reaches its view at once; cards without a view in this container are
  // ignored.
  Shared<CardsService>::Get().OnCardUpdateLevel.Subscribe(whileInited, [this](PassiveCardType type) {
    if (View* view = FindCard(type)) view->ShowProgress();
  });
  CreateCards();
}

template <class View>
void BaseCardsContainer<View>::Shutdown() {
  whileInited.End();
  // The list is emptied before the objects go, so a later `Init` starts from nothing.
  for (const auto& view : std::exchange(cardItems, {})) view->Object().Destroy();
}

template <class View>
View* BaseCardsContainer<View>::FindCard(PassiveCardType type) const {
  for (const auto& view : cardItems) {
    if (view->CardType() == type) return view.Get();
  }
  return nullptr;
}

template <class View>
void BaseCardsContainer<View>::CreateCards() {
  for (const auto& [type, card] : Shared<CardsService>::Get().PassiveCardsSetByType) {
    // The `FindCard` test lets this run repeatedly without making a second view for a card.
    if (!IsNeedCreateCard(*card) || FindCard(type)) continue;
    View& view = cardItemViewPrefab->Instantiate<View>(&cardsTransform->Object());
    view.Object().Name = ToString(type);
    view.Init(*card, card->TopLevel());
    SubscribeCard(view);
    cardItems.emplace_back(view);
  }
}

template <class View>
void BaseCardsContainer<View>::CalculateLayout() {
  const GridLayout& grid = *cardsTransform;
  // Rounds up, so 7 cards in 3 columns give (7 + 2) / 3 = 3 rows. `Columns` must not be zero.
  const auto rowCount = (std::ssize(cardItems) + grid.Columns - 1) / grid.Columns;
  const auto rows = static_cast<float>(rowCount);
  // Spacing lies between rows, so 3 rows have 2 gaps; the clamp stops an empty grid from counting
  // -1.
  const float height =
      grid.CellSize.y * rows + grid.Spacing.y * std::max(rows - 1, 0.0f) + grid.Padding.BottomLeft.y;
  UiRect::Of(grid.Object()).SetHeight(height);
  UiRect::Of(Object()).SetHeight(height + headerHeight);
}

// The member bodies live in this file, so each view type used with the template must be
// instantiated here and declared `extern` in the header.
template class BaseCardsContainer<OpenedCardItemView>;
template class BaseCardsContainer<BaseCardItemView>;

bool OpenedCardsContainer::IsNeedCreateCard(const PassiveCardData& cardData) const {
  return IsOpened(cardData.PassiveCardType);
}

void OpenedCardsContainer::SubscribeCard(OpenedCardItemView& view) {
  view.OnSelectCard.Subscribe(view, [](PassiveCardType type) {
    Shared<RuntimeData>::Get().SelectedCardType = type;
    Shared<UiService>::Get().ChangeActiveScreen(UiScreenType::CardItem);
  });
}

void OpenedCardsContainer::UpdateView() {
  CreateCards();
  for (const auto& view : cardItems) view->ShowProgress();
  CalculateLayout();
}

bool ClosedCardsContainer::IsNeedCreateCard(const PassiveCardData& cardData) const {
  return !IsOpened(cardData.PassiveCardType);
}

void ClosedCardsContainer::UpdateView() {
  for (const auto& view : cardItems) {
    if (IsOpened(view->CardType())) view->Object().Destroy();
  }
  // Relies on a reference to a destroyed view testing as null.
  std::erase_if(cardItems, [](const auto& view) { return !view; });
  Object().SetActive(!cardItems.empty());
  CalculateLayout();
}

}  // namespace game
