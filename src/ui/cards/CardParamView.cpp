/*
 * Turns a card's effects into rows of icon, name and value. Rows and effects are paired by index,
 * so a card with 2 effects on 3 rows hides the third.
 */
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
  std::string now = card.GetEffectVisualValue(level, effect);
  // The top level has no next value to compare with, so asking for `level + 1` must be avoided.
  if (level == card.TopLevel()) return now;
  return fmt::format("{} > <color=green>{}</color>", now, card.GetEffectVisualValue(level + 1, effect));
}

}  // namespace

void CardParamView::UpdateView(const std::string& name, const std::string& value) {
  nameLabel->SetText(name);
  valueLabel->SetText(value);
}

void CardParamView::SetIcon(const Sprite* icon) { iconImage->Sprite = icon; }

void ShowCardEffects(std::span<const Ref<CardParamView>> lines, const PassiveCardData& card, int level) {
  const auto& visuals = Shared<CardsData>::Get().EffectVisualsSet;
  // The loop follows the rows, not the effects, so a card needs at least as many rows as effects
  // for all of them to appear.
  for (int i = 0; i < std::ssize(lines); ++i) {
    const bool isUsed = i < std::ssize(card.Effects);
    lines[i]->Object().SetActive(isUsed);
    if (!isUsed) continue;
    const EffectVisualData& effect = visuals[card.Effects[i].EffectType];
    lines[i]->UpdateView(Translate(effect.Name), EffectValueText(card, level, i));
    lines[i]->SetIcon(effect.Icon);
  }
}

}  // namespace game
