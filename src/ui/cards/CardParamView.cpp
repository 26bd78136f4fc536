#include "ui/cards/CardParamView.h"

#include "core/Shared.h"
#include "economy/cards/CardsData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

namespace {

std::string EffectValueText(const PassiveCardData& card, int level, int effect) {
  const std::string now = card.GetEffectVisualValue(level, effect);
  if (level == card.TopLevel()) return now;
  return fmt::format("{} > <color=green>{}</color>", now, card.GetEffectVisualValue(level + 1, effect));
}

}  // namespace

void CardParamView::UpdateView(const EffectVisualData& effect, const std::string& value) {
  iconImage->Sprite = effect.Icon;
  nameLabel->SetText(Translate(effect.Name));
  valueLabel->SetText(value);
}

void ShowCardEffects(std::span<const Ref<CardParamView>> lines, const PassiveCardData& card, int level) {
  const auto& visuals = Shared<CardsData>::Get().EffectVisualsSet;
  for (int i = 0; i < std::ssize(lines); ++i) {
    const bool isUsed = i < std::ssize(card.Effects);
    lines[i]->Object().SetActive(isUsed);
    if (isUsed) lines[i]->UpdateView(visuals[card.Effects[i].EffectType], EffectValueText(card, level, i));
  }
}

}  // namespace game
