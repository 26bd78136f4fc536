#pragma once

#include "core/System.h"

namespace game {

struct ResetBattleSessionRequest;
struct UpdateCurrentUnitsRequest;

/// Puts a fresh battle in place, and keeps the list of the units that the player can buy.
class BattleSessionSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  static void ResetSession();
  static void UpdateCurrentUnits();

  Filter<ResetBattleSessionRequest> resetRequests;
  Filter<UpdateCurrentUnitsRequest> updateUnitsRequests;
};

}  // namespace game
