#pragma once

#include "core/System.h"

namespace game {

class UndeadWave;
struct UndeadUnitsGenerator;

/// Releases the groups of the current fight's wave as their times come, at most one a frame from each place.
class UndeadUnitsSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  void ProcessUndeadUnitsGeneratorsFilter();

  Filter<UndeadUnitsGenerator> undeadUnitsGeneratorsFilter;
  const UndeadWave* currentUndeadWave = nullptr;
  /// The seconds of battle so far.
  float spawnTimer = 0;
};

}  // namespace game
