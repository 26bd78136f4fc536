#pragma once

#include "core/System.h"

namespace game {

struct CreateBattleRewardRequest;
struct RewardResource;

/// Drops coins. Each jumps to the ground nearby, flies to the counter and is only then credited.
class BattleRewardSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  static void DropCoin(const CreateBattleRewardRequest& request);
  static void FlyToCounter(int coin);
  static void Credit(int coin);

  Filter<CreateBattleRewardRequest> requests;
  Filter<RewardResource> coins;
};

}  // namespace game
