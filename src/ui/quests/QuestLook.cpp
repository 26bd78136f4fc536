/*
 * Holds the texts, button look, reward flight and entry animation that the quest views share.
 * `ShowClaimable` and `GiveReward` both ask `CanClaimQuest`, so a button is interactable under the
 * same condition that lets a claim go ahead.
 */
#include "ui/quests/QuestLook.h"

#include <cmath>

#include "core/IdleGameFormat.h"
#include "core/Shared.h"
#include "economy/quests/BaseQuestData.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "flow/data/UiData.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/hud/HudService.h"
#include "ui/widgets/AmountTexts.h"

namespace game {

std::string QuestCountText(double current, double total, bool isIdleFormat) {
  // Rounded down first, since the format alone would round: 1999.7 of 2000 reads 1999/2000.
  if (!isIdleFormat) return fmt::format("{:.0f}/{:.0f}", std::floor(current), std::floor(total));
  std::string text;
  for (char letter : ToIdleGameFormat(current) + "/" + ToIdleGameFormat(total)) {
    // A line must not break between a number and its suffix.
    letter == ' ' ? text += "\u00a0" : text += letter;
  }
  return text;
}

std::string QuestRewardText(const BaseQuestData& quest) {
  if (quest.RewardResourceType == ResourceType::None) return {};
  return AmountText(quest.RewardResourceType, quest.ResourceReward);
}

void ShowClaimable(Button& button, QuestId id) {
  const UiButtonVisualData& looks = Shared<UiData>::Get().ButtonVisualData;
  button.IsInteractable = CanClaimQuest(id);
  button.Object().GetComponent<Image>().Sprite = button.IsInteractable ? looks.BlueSprite : looks.GraySprite;
}

bool GiveReward(const BaseQuestData& quest, const void* sender, int gemIcons, Vec3 gemsStart,
                const FlightOptions& gemsFlight) {
  constexpr int DecorativeIcons = 10;
  // Checked before any icon flies, so a refused claim shows no reward.
  if (!CanClaimQuest(quest.Id)) return false;

  auto& flights = Shared<UiCollectCurrencyService>::Get();
  const ResourceType type = quest.RewardResourceType;
  if (type == ResourceType::Gem) {
    // Switched on before the claim below changes the save. The release callback must name the same
    // sender and type to undo it.
    flights.EnableFakeCounter(sender, type);
    const auto release = [&flights, sender, type] { flights.DisableFakeCounter(sender, type); };
    flights.FlyCurrency(type, quest.ResourceReward, gemIcons, gemsStart, release, gemsFlight);
  } else if (type != ResourceType::None) {
    // The caller's icon count, start and flight options apply to gems only; other resources use a
    // fixed count and start at the HUD.
    flights.FakeFlyCurrency(type, DecorativeIcons, Shared<HudService>::Get().Object().Position());
  }
  return TryClaimQuest(quest.Id);
}

Tween PopIn(UiRect& entry) {
  const UiQuestsPanelData& data = Shared<UiData>::Get().QuestsPanel;
  // Set right away and not by the tween, so an entry that waits for its turn in a sequence is
  // already invisible.
  entry.Object().SetLocalScale(Vec3(0));
  return TweenScale(entry.Object(), 1, data.QuestItemShowDuration)
      .Eased(data.QuestItemShowEasing, data.QuestItemShowEasingFactor);
}

}  // namespace game
