#include <btBulletDynamicsCommon.h>

#include <deque>

#include "Benchmarks.h"
#include "Measure.h"
#include "battle/health/Health.h"
#include "battle/targeting/Attack.h"
#include "battle/targeting/TargetHelper.h"
#include "battle/targeting/TargetIndex.h"
#include "battle/units/ApplyUnitsParametersSystem.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "battle/waves/EnemyUnitsGenerator.h"
#include "core/spatial/Transformable.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "flow/state/RuntimeData.h"
#include "playtest/driver/Playtest.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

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

/// The real game in its base view, without its log. Each frame holds exactly one physics step.
class QuietGame {
 public:
  QuietGame() {
    data.Write("Preferences.json", R"({"cmpConsent": 0, "isEeu": 0, "termsOfServiceConsent": 1})");
    player.Launch();
    player.WaitUntil([this] { return player.Game->IsInGameMode(); });
    RunFrames(SettlingFrames);
  }

  void RunFrames(int count) { player.RunFrames(count); }

 private:
  LogCapture log;
  TemporaryFolder data;
  playtest::Playtest player{{.DataFolder = data.Path, .FrameRate = 1 / FixedStep}};
};

/// A battle whose armies keep their size: no wave comes, and nobody runs out of health.
class Battle : public QuietGame {
 public:
  explicit Battle(int unitsPerSide) {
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

/// Capsules pressing on each other in a bare physics world, each with a ray ahead.
class BareCrowd {
 public:
  explicit BareCrowd(const std::vector<Vec3>& places) {
    world.setGravity({0, 0, 0});
    for (Vec3 place : places) {
      btRigidBody& body = bodies.emplace_back(Mass, nullptr, &shape);
      body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {place.x, 0, place.z}));
      body.setLinearFactor({1, 0, 1});
      body.setFriction(0);
      body.setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(&body);
    }
  }
  ~BareCrowd() {
    for (btRigidBody& body : bodies) world.removeRigidBody(&body);
  }

  void Step() {
    for (btRigidBody& body : bodies) {
      const btVector3 from = body.getCenterOfMassPosition(), ahead(from.x() < 0 ? 1 : -1, 0, 0);
      btCollisionWorld::ClosestRayResultCallback hit(from, from + ahead * RayLength);
      world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
      body.setLinearVelocity(ahead * Speed);
    }
    world.stepSimulation(FixedStep, 0);
  }

 private:
  static constexpr float Mass = 80, Speed = 1.7f, RayLength = 0.8f;

  btCapsuleShape shape{0.35f, 3.7f};
  std::deque<btRigidBody> bodies;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// For a crowd that starts where the units of the running battle stand.
double BarePhysicsTime() {
  std::vector<Vec3> places;
  for (int unit : *Filter<Unit>()) places.push_back(PositionOf(unit));
  double best = std::numeric_limits<double>::max();
  for (int timing = 0; timing < Timings; ++timing) {
    BareCrowd crowd(places);
    crowd.Step();
    best = std::min(best, BestTime(1, [&] {
                      for (int i = 0; i < FramesPerTiming; ++i) crowd.Step();
                    }));
  }
  return best / FramesPerTiming;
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
  const auto before = AllocationCount();
  game.RunFrames(Frames);
  Report("allocations_per_idle_frame", static_cast<double>(AllocationCount() - before) / Frames);
}

/// Returns the time of a frame.
double MeasureHundredASide() {
  Battle battle(100);
  const double frameTime = battle.FrameTime(), physicsTime = BarePhysicsTime();
  Report("frame_ms_100v100", frameTime * 1000);
  Report("bare_physics_ms_100v100", physicsTime * 1000);
  Report("frame_to_physics_ratio", frameTime / physicsTime);
  Report("search_and_stat_allocations", SearchAndStatAllocations());
  return frameTime;
}

/// The most of a number of frames, since effects come and go.
void MeasureDrawCalls() {
  Battle battle(20);
  int most = 0;
  for (int i = 0; i < Timings; ++i) {
    battle.RunFrames(7);
    Renderer::Get().Capture();
    most = std::max(most, Renderer::Get().DrawCallCount());
  }
  Report("draw_calls_20v20", most);
}

}  // namespace

void MeasureBattle() {
  MeasureIdleFrames();
  const double frameTime = MeasureHundredASide();
  Report("growth_100_to_400", Battle(400).FrameTime() / frameTime);
  MeasureDrawCalls();
}

}  // namespace bench
