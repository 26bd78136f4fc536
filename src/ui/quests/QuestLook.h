#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/tween/Tween.h"
#include "flow/data/QuestId.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

// What the quests panel, its entries and the card on the HUD have in common.
namespace game {

class BaseQuestData;
struct FlightOptions;

/// "1500/2000", or in the idle format "1.50 K/2 K". A fraction never rounds up to the goal.
std::string QuestCountText(double current, double total, bool isIdleFormat);

/// Empty for a quest without a reward.
std::string QuestRewardText(const BaseQuestData& quest);

/// Makes a claim button blue and interactable while the quest would pay, else grey and deaf.
void ShowClaimable(Button& button, QuestId id);

/// Claims the quest and flies its reward to the counter: gems as that many icons from `gemsStart`, anything
/// else as decoration. False when the quest does not pay.
bool GiveReward(const BaseQuestData& quest, const void* sender, int gemIcons, Vec3 gemsStart,
                const FlightOptions& gemsFlight);

/// Scales an entry of the panel in from nothing.
Tween PopIn(UiRect& entry);

}  // namespace game
