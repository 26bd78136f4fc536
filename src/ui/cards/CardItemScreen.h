#pragma once

#include <vector>

#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class CardParamView;
class OpenedCardItemView;
struct PassiveCardData;

/// The card of `RuntimeData::SelectedCardType`, with its effects and its upgrade button.
class CardItemScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, closeButton, upgradeButton, priceLabel, nameLabel,
                          descriptionLabel, rarityLabel, cardItemView, paramsView)

  UiScreenType ScreenType() const override { return UiScreenType::CardItem; }
  float Show() override;

 private:
  void OnEnable() override;
  void UpdateView(const PassiveCardData& card);
  void Upgrade();

  Ref<Button> closeButton;
  Ref<Button> upgradeButton;
  Ref<Label> priceLabel;
  Ref<Label> nameLabel;
  Ref<Label> descriptionLabel;
  Ref<Label> rarityLabel;
  Ref<OpenedCardItemView> cardItemView;
  std::vector<Ref<CardParamView>> paramsView;
};

/// Hides the current screen, and forgets the selected card.
void CloseCardScreen();

}  // namespace game
