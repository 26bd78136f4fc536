#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "flow/data/EraId.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

/// Lays out the enemy wave of an era: time runs along x, and the units of one moment stand in a line along z.
class WavesTester final : public Component {
 public:
  STORED_FIELDS(EraEnemyWave, timePointFactor, timeLabelPrefab)

  /// "01:15"
  static std::string TimePointToString(float timePoint);

  EraId EraEnemyWave{};

 private:
  void OnFirstFrame() override;

  /// World units to a second.
  float timePointFactor = 1;
  const Template* timeLabelPrefab = nullptr;
  /// For inspection in a debugger.
  std::vector<Vec3> wavesPositions;
};

}  // namespace game
