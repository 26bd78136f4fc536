#include "BareCrowd.h"
#include "Benchmarks.h"
#include "DrawnFrames.h"
#include "Measure.h"
#include "QuietGame.h"
#include "battle/health/Health.h"
#include "battle/movement/Movable.h"
#include "battle/targeting/Attack.h"
#include "battle/targeting/TargetHelper.h"
#include "battle/targeting/TargetIndex.h"
#include "battle/units/ApplyUnitsParametersSystem.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "battle/waves/EnemyUnitsGenerator.h"
#include "core/spatial/Transformable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "flow/state/RuntimeData.h"

namespace bench {
namespace {

using namespace game;

constexpr int Ranks = 5;
constexpr float Spacing = 0.9f;
/// Long enough for the armies to meet and for every pool to reach its working size.
constexpr int SettlingFrames = 300;
/// One swing of a foot soldier, so that every timing holds the same mix of work.
constexpr int FramesPerTiming = 50;
constexpr int Timings = 15;

/// A battle whose armies keep their size: no wave comes, and nobody runs out of health.
class Battle : public QuietGame {
 public:
  explicit Battle(int unitsPerSide) {
    RunFrames(SettlingFrames);
    for (EraUnitData& row : Shared<EraUnitsData>::Get().Units) row.LevelsData[0].Health *= 1e4;
    RemoveAllComponents<EnemyUnitsGenerator>(*Filter<EnemyUnitsGenerator>());
    Shared<RuntimeData>::Get().NextGameplayState = GameplayState::Battle;
    for (int i = 0; i < unitsPerSide; ++i) {
      for (TeamId team : {TeamId::Player, TeamId::Enemy}) Enlist(team, i, unitsPerSide / Ranks);
    }
    RunFrames(SettlingFrames);
  }

  double FrameTime() {
    const double time = BestTime(Timings, [this] { RunFrames(FramesPerTiming); }) / FramesPerTiming;
    if (Shared<RuntimeData>::Get().GameplayState != GameplayState::Battle)
      throw std::logic_error("The battle ended");
    return time;
  }

 private:
  /// Three ranks of melee with a heavy here and there, and two of shooters. A larger army has a wider front.
  static void Enlist(TeamId team, int number, int files) {
    const int rank = number % Ranks, file = number / Ranks;
    const UnitType type = rank >= 3                    ? UnitType::Type2
                          : rank == 2 && file % 4 == 0 ? UnitType::Type3
                                                       : UnitType::Type1;
    const Vec3 place{(1 + rank * Spacing) * (team == TeamId::Player ? -1 : 1), 0,
                     (file - files / 2) * Spacing};
    Post(CreateUnitRequest{&Shared<EraUnitsData>::Get().Get(EraId::Era1_1, type, team), place});
  }
};

/// The bodies of the running battle over the next frames, for the bare physics to go through as well.
CrowdRecording RecordCrowd(Battle& battle) {
  CrowdRecording steps(FramesPerTiming);
  for (auto& members : steps) {
    for (int unit : *Filter<Unit, PhysicsBodyOwner>()) {
      const PhysicsBody& body = *GetComponent<PhysicsBodyOwner>(unit).PhysicsBody;
      const auto& capsule = *body.Object().FindComponent<CapsuleCollider>();
      members.push_back({body.Position(), body.Velocity(), body.Object().Rotation() * AxisForward,
                         body.Mass(), capsule.Radius(), capsule.Height()});
    }
    battle.RunFrames(1);
  }
  return steps;
}

/// Once a first round has sized their lists.
double SearchAndStatAllocations() {
  Filter<Health, Without<Dead>> living;
  TargetIndex index;
  ApplyUnitsParametersSystem stats;
  EcsSystems systems;
  std::int64_t before = 0;
  for (int round = 0; round < 2; ++round) {
    before = AllocationCount();
    stats.Run(systems);
    index.Rebuild(*living);
    for (int entity : *living) {
      index.FindNearestTarget(TeamId::Enemy, PositionOf(entity));
      TargetHelper::FindNearestTarget(*living, TeamId::Enemy, PositionOf(entity));
    }
  }
  return static_cast<double>(AllocationCount() - before);
}

void MeasureIdleFrames() {
  constexpr int Frames = 600;
  QuietGame game;
  game.RunFrames(SettlingFrames);
  const auto before = AllocationCount();
  game.RunFrames(Frames);
  Report("allocations_per_idle_frame", static_cast<double>(AllocationCount() - before) / Frames);
}

/// Returns the time of a frame.
double MeasureHundredASide() {
  Battle battle(100);
  const double frameTime = battle.FrameTime(), physicsTime = BareStepTime(RecordCrowd(battle), Timings);
  Report("frame_ms_100v100", frameTime * 1000);
  Report("bare_physics_ms_100v100", physicsTime * 1000);
  Report("frame_to_physics_ratio", frameTime / physicsTime);
  Report("search_and_stat_allocations", SearchAndStatAllocations());
  return frameTime;
}

void MeasureDrawnBattle() {
  double battleCpuSeconds = 0;
  {
    Battle battle(20);
    battleCpuSeconds = MeasureDrawnFrames(battle);
  }
  MeasureDrawnIdle(battleCpuSeconds);
}

}  // namespace

void MeasureBattle() {
  MeasureIdleFrames();
  const double frameTime = MeasureHundredASide();
  Report("growth_100_to_400", Battle(400).FrameTime() / frameTime);
  MeasureDrawnBattle();
}

}  // namespace bench
