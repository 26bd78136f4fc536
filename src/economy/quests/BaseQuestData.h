#pragma once

#include <optional>
#include <string>

#include "flow/save/SaveContents.h"

namespace game {

NAMED_ENUM(QuestType, None = 0, Collect = 1, Defeat = 5, Ad = 10, Spawn = 15);

/// Renews the day's quests now.
struct ResetDailyQuestRequest {};
struct DailyQuestsResetEvent {};

/// One daily quest: its texts and reward, and how it counts while it is the active one.
class BaseQuestData {
 public:
  STORED_FIELDS(Id, hudTextKey, titleTextKey, DescriptionText, IconIndex, RewardResourceType, ResourceReward)

  virtual ~BaseQuestData() = default;

  virtual QuestType Type() const = 0;
  /// Both are in the player's language, for the current eras.
  virtual std::string HudText() const;
  virtual std::string TitleText() const;

  /// Start and stop counting.
  virtual void Init() {}
  virtual void Shutdown() {}
  /// The goal of a fresh quest.
  virtual QuestProgressData Generate() const = 0;
  /// Adds what was counted since the last call, up to the goal.
  void UpdateProgress(QuestProgressData& progress);

  QuestId Id{};
  /// A text key.
  std::string DescriptionText;
  /// The icon's index in rich text.
  int IconIndex = 0;
  ResourceType RewardResourceType{};
  BigDouble ResourceReward;

 private:
  virtual double TakeCount() = 0;

  std::string hudTextKey;
  std::string titleTextKey;
};

/// Whether the quest is completed and unclaimed.
bool CanClaimQuest(QuestId id);
/// Pays the quest's reward and marks it claimed, if it can be claimed.
bool TryClaimQuest(QuestId id);

NAMED_ENUM(AdsQuestState, None = 0, WaitingForStart = 1, InProgress = 2, WaitingForClaim = 3, OnCooldown = 4);

struct AdsQuestData {
  AdsQuestState State{};
  int WatchedAdsCount = 0;
  std::optional<DateTime> StartedTimeUtc;
  std::optional<DateTime> EndedTimeUtc;
};

}  // namespace game
