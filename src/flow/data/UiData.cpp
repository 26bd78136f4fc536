/*
 * Turns the stored interface data into forms that are quick to use: colour texts and maps by type.
 * UiData::Init runs the Init of its sections and then indexes the emojis, so the derived members
 * are stale or empty before it. The lookup of collected objects reads the stored list directly and
 * needs no Init.
 */
#include "flow/data/UiData.h"

#include <algorithm>
#include <cmath>

namespace game {

std::string ColorAsText(Color color) {
  // Clamping keeps a channel within two hex digits: 0.5 gives 127.5, rounded to 128 or "80", while
  // an unclamped 1.2 would give 306 and three digits.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B));
}

void PopupTextData::Init() {
  // Emptied first, so that a repeated Init does not add the same types twice.
  DefaultDurations.Clear();
  for (const auto& [type, duration] : popupTextDurationData) DefaultDurations.Add(type, duration);
}

void UiQuestsPanelData::Init() {
  HintProgressNotCompletedColorAsText = ColorAsText(HintProgressNotCompletedColor);
  HintProgressCompletedColorAsText = ColorAsText(HintProgressCompletedColor);
}

void UiColorsData::Init() {
  DefaultColorAsText = ColorAsText(DefaultColor);
  UpgradingColorAsText = ColorAsText(UpgradingColor);
  HighlightColorAsText = ColorAsText(HighlightColor);
}

const CollectedObject& UiCollectedData::operator[](CollectedType type) const {
  const auto found = std::ranges::find(collectedObjects, type, &CollectedObject::Type);
  // An unlisted type falls back to the first entry; with an empty list, at(0) throws.
  return found != collectedObjects.end() ? *found : collectedObjects.at(0);
}

CollectedType UiCollectedData::ConvertResourceToCollect(ResourceType type) {
  switch (type) {
    case ResourceType::Gold: return CollectedType::Gold;
    case ResourceType::Gem: return CollectedType::Gem;
    case ResourceType::Ticket: return CollectedType::Ticket;
    // The names part here: food is collected as Energy. GoldCollected has no counterpart and ends
    // up as None.
    case ResourceType::Food: return CollectedType::Energy;
    default: return CollectedType::None;
  }
}

void UiData::Init() {
  QuestsPanel.Init();
  PopupText.Init();
  Colors.Init();
  EmojiDataSet.Clear();
  for (const game::EmojiData& emoji : EmojiData) EmojiDataSet.Add(emoji.Type, emoji);
}

}  // namespace game
