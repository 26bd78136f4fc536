#pragma once

#include <vector>

#include "economy/chests/Reward.h"
#include "engine/base/Event.h"
#include "flow/save/SaveContents.h"

namespace game {

/// Holds the stack of unopened chests. The top one is rolled, shown, and then claimed.
class ChestRewardsService {
 public:
  void Init();

  /// Chests are on offer once the bank has been opened to the player.
  bool IsRewardChestEnabled() const;

  void AddRewardChest(RewardType chestType, int count);
  /// Rolls the top chest, which stays on the stack. Throws when there is none.
  RewardsContainer GenerateReward();
  /// Gives what was rolled and takes the top chest off. Does nothing for a hash that is unknown or claimed.
  void ClaimReward(int hash);

  int RewardChestsCount() const { return static_cast<int>(rewardChestsStack.size()); }
  /// The top chest; null or `None` when there is none.
  const RewardChestSaveContent* GetLastRewardChest() const;
  RewardType LastRewardChestType() const;

  int GetPreparedRewardIndex(RewardType chestType) const { return preparedRewardsSet[chestType]; }
  void ResetPreparedRewards();

  /// From the bottom of the stack to its top.
  const std::vector<RewardChestSaveContent>& RewardChestSaveContents() const { return rewardChestsStack; }
  std::vector<PreparedRewardsSaveContent> PreparedClaimRewardsSaveContents() const;

  /// With the number of chests left.
  Event<int> OnChangeRewardsChestCount;

 private:
  std::vector<RewardChestSaveContent> rewardChestsStack;
  OrderedMap<int, RewardsContainer> generatedRewards;
  /// The next scripted content of each kind.
  OrderedMap<RewardType, int> preparedRewardsSet;
  int lastHash = 0;
  bool isInited = false;
};

}  // namespace game
