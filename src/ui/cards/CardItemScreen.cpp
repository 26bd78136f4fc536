/*
 * Shows the card selected in `RuntimeData` and lets the player raise its level. `Show` fills in
 * the fixed parts, then `UpdateView` those that depend on progress. A successful `Upgrade` moves
 * on to the `CardItemUpdate` screen, which reads the same selection, so the selection stays until
 * `CloseCardScreen` resets it.
 */
#include "ui/cards/CardItemScreen.h"

#include "core/Shared.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/cards/CardParamView.h"
#include "ui/cards/CardQueries.h"
#include "ui/cards/OpenedCardItemView.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/PriceLook.h"

namespace game {

void CloseCardScreen() {
  Shared<RuntimeData>::Get().SelectedCardType = PassiveCardType::None;
  Shared<UiService>::Get().HideActiveScreen();
}

void CardItemScreen::OnEnable() {
  OnClick(WhileRunning(), *closeButton, CloseCardScreen);
  // The click itself is silent because `Upgrade` picks the sound, one for success and another for
  // refusal.
  OnClick(
      WhileRunning(), *upgradeButton, [this] { Upgrade(); }, SoundId::None);
}

float CardItemScreen::Show() {
  const PassiveCardData& card = CardDataOf(Shared<RuntimeData>::Get().SelectedCardType);
  // Must precede `UpdateView`: the card view's `ShowProgress` relies on the type and top level
  // stored here.
  cardItemView->Init(card, card.TopLevel());
  nameLabel->SetText(Translate(card.Name));
  rarityLabel->SetText(RarityName(card.RarityType));
  rarityLabel->Color = RarityVisualOf(card.RarityType).Color;
  UpdateView(card);
  return UiScreenWithAnimation::Show();
}

void CardItemScreen::UpdateView(const PassiveCardData& card) {
  descriptionLabel->SetText(Translate(card.Description));
  ShowCardEffects(paramsView, card, CardProgressOf(card.PassiveCardType).Level);
  cardItemView->ShowProgress();

  const CardsService& cards = Shared<CardsService>::Get();
  const bool isTopLevel = cards.IsTopLevel(card.PassiveCardType);
  priceLabel->SetText(Translate(isTopLevel ? "Cards.Max" : "Cards.Upgrade"));
  ShowAffordable(*upgradeButton, *priceLabel, cards.CanUpgradeLevel(card.PassiveCardType));
  // Without enough copies it still answers, with a refusal.
  upgradeButton->IsInteractable = !isTopLevel;
}

void CardItemScreen::Upgrade() {
  CardsService& cards = Shared<CardsService>::Get();
  if (!cards.CanUpgradeLevel(cardItemView->CardType())) {
    return SoundHelper::PlayUiSound(SoundId::UiButtonBlock);
  }
  // The level has to rise before the screen changes, because the next screen takes the present
  // level as the new one and shows the one below it as the old.
  cards.UpgradeCardLevel(cardItemView->CardType());
  Shared<UiService>::Get().ChangeActiveScreen(UiScreenType::CardItemUpdate);
  SoundHelper::PlayUiSound(SoundId::Hover);
}

}  // namespace game
