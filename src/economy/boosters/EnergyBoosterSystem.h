#pragma once

#include "core/System.h"
#include "economy/boosters/Boosters.h"

namespace game {

/// Offers free food once a battle, for a limited number of claims in each cooldown window. The offer grows
/// after the player has let several pass.
class EnergyBoosterSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  /// Also starts a new window when the last one is over.
  static bool CheckBoosterActivity();

  void Offer() const;
  void Claim(int entity);
  void Withdraw();

  Filter<EnergyBooster> boosters;
  bool isEnergyBoosterActive = false;
  /// The battles with an offer that have ended since the last claim.
  int skipBoosterCount = 0;
};

}  // namespace game
