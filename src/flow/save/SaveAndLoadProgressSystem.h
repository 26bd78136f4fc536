#pragma once

#include "core/System.h"
#include "flow/save/SaveProgressRequest.h"
#include "flow/state/SuspendSystem.h"

namespace game {

struct Active;
struct RewardResource;
struct SaveData;
struct Timer;
struct TimeSpeedEffect;
struct X2Profit;

/// Puts the saved timers, narrative and quests into their live forms when a world starts. On request, at most
/// once a frame, and on suspension it copies the live state back into the save and writes the file.
class SaveAndLoadProgressSystem final : public UpdateSystem, public IEcsSuspendSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;
  void Suspend() override { SaveProgress(); }
  /// Copies and writes at once, for a moment that a kill before the next frame must not lose.
  void SaveProgress() const;

 private:
  void LoadTimers(const SaveData& save) const;
  void StoreBattleResult(SaveData& save) const;
  void StoreActiveEffects(SaveData& save) const;
  void StoreTimers(SaveData& save) const;

  Filter<SaveProgressRequest> saveProgressRequestsFilter;
  Filter<Timer, SaveContent> timersFilter;
  Filter<X2Profit> x2ProfitsFilter;
  Filter<TimeSpeedEffect, Active> timeSpeedEffectsFilter;
  Filter<RewardResource> coinsFilter;
};

}  // namespace game
