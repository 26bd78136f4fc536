/*
 * Wires the collection panel's buttons and drives its opened and closed card containers together.
 * Both build their views in `Init`, are brought up to date in `UpdateView` and are emptied in
 * `Shutdown`. The dirty flag triggers nothing in this class: it is stored for callers to read and
 * cleared by a refresh.
 */
#include "ui/cards/CardsHudElement.h"

#include "core/Shared.h"
#include "economy/cards/CardsData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "ui/cards/CardsContainers.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {

void CardsHudElement::Init() {
  HudElement::Init();
  OnClick(WhileInited(), *closeButton, [] { ControlPanelHudElement::Get().ReturnToDefaultPanel(); });
  OnClick(WhileInited(), *goToBankButton,
          [] { ControlPanelHudElement::Get().ShowHudElement(HudElementType::Bank); });
  OnClick(WhileInited(), *totalEffectsButton,
          [] { Shared<UiService>::Get().ChangeActiveScreen(UiScreenType::TotalCardsEffects); });
  openedCardsContainer->Init();
  closedCardsContainer->Init();
}

void CardsHudElement::Shutdown() {
  HudElement::Shutdown();
  openedCardsContainer->Shutdown();
  closedCardsContainer->Shutdown();
}

void CardsHudElement::UpdateView() {
  openedCardsContainer->UpdateView();
  closedCardsContainer->UpdateView();
  // Counts views rather than saved cards, so it must follow the opened container's update, which
  // adds the newly found ones. With 12 views among 40 cards it reads 12/40.
  cardCountLabel->SetText(fmt::format("{}/{}", openedCardsContainer->CardItems().size(),
                                      Shared<CardsData>::Get().PassiveCards().size()));
  isDirty = false;
}

OpenedCardItemView* CardsHudElement::TryGetCardItemView(PassiveCardType type) const {
  return openedCardsContainer->FindCard(type);
}

void CardsHudElement::LockScroll(bool isLocked) { contentView->IsLocked = isLocked; }

}  // namespace game
