/*
 * Builds the whole layout once, on the first frame, from the spawns of a single era's wave. Each
 * spawn gets a clock label, and its units are placed behind one another, turned towards the
 * player's side.
 */
#include "devtools/testers/WavesTester.h"

#include "battle/units/EraUnitsData.h"
#include "battle/waves/EnemyWaves.h"
#include "core/spatial/Team.h"
#include "devtools/testers/Exhibits.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "flow/startup/SharedDataInitializer.h"
#include "ui/widgets/AmountTexts.h"

namespace game {

std::string WavesTester::TimePointToString(float timePoint) { return ToClockFormat(timePoint); }

void WavesTester::OnFirstFrame() {
  SharedDataInitializer::InitializeStaticData();
  const Quat towardsPlayer = FromEuler({0, -90, 0});
  for (const EnemyWaveSpawnData& spawn : Shared<EnemyWaves>::Get()[EraEnemyWave].Spawns) {
    // With a factor of 2, a spawn at 75 seconds stands at x = 150 under the label 01:15.
    Vec3 position(spawn.TimePoint * timePointFactor, 0, 0);
    wavesPositions.push_back(position);
    timeLabelPrefab->Instantiate(&Object(), position, {})
        .FindInChildren<Label>()
        ->SetText(TimePointToString(spawn.TimePoint));
    for (const auto& [type, count] : spawn.Units) {
      const UnitData& unit = Shared<EraUnitsData>::Get().Get(EraEnemyWave, type, TeamId::Enemy);
      // z carries on from one type to the next, so the types of a spawn don't overlap: two of one
      // and three of another take z = 0 to 4.
      for (int i = 0; i < count; ++i, ++position.z) PlaceUnit(unit, Object(), position, towardsPlayer);
    }
  }
}

}  // namespace game
