#include <fmt/format.h>

#include <array>
#include <map>
#include <unordered_map>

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
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "flow/state/RuntimeData.h"

namespace bench {
namespace {

using namespace game;

/// Long enough for every pool to reach its working size.
constexpr int SettlingFrames = 300;
/// After the last unit has come in: enough for both armies to cross the field and close up.
constexpr int MeetingFrames = 400;
/// One swing of a foot soldier, so that every round holds the same mix of work.
constexpr int FramesPerRound = 50;
/// Replayed but not timed, while a fresh simulation meets its pairs for the first time.
constexpr int BareWarmUpSteps = 10;
constexpr int Rounds = 3;
constexpr int Timings = 15;
constexpr std::array SidesTimed{100, 200, 400};

/// The free strip between the battlefield's two fences.
struct Field {
  float HalfLength = 0, Low = 0, High = 0;

  static Field Fenced() {
    const auto fence = [](std::string_view name) -> const Collider& {
      return Scenes::Get().FindObject(name)->GetComponent<Collider>();
    };
    const Collider &left = fence("LeftFence"), &right = fence("RightFence");
    return {left.Extents().x, right.Object().Position().z + right.Extents().z,
            left.Object().Position().z - left.Extents().z};
  }

  /// Whether a body's centre stands between the fences, or no farther past them than its radius, as a crowd
  /// that presses leans into them.
  bool Holds(Vec3 place, float radius) const {
    return std::abs(place.x) <= HalfLength + radius && place.z >= Low - radius && place.z <= High + radius;
  }
};

/// A battle whose armies keep their size: no wave comes, and nobody runs out of health. Each army comes in at
/// its own spawn point, a unit a frame, and marches at the other, as the game's armies do.
class Battle : public QuietGame {
 public:
  explicit Battle(int unitsPerSide) {
    RunFrames(SettlingFrames);
    for (EraUnitData& row : Shared<EraUnitsData>::Get().Units) row.LevelsData[0].Health *= 1e4;
    Shared<RuntimeData>::Get().NextGameplayState = GameplayState::Battle;
    RunFrames(1);
    const SceneObject& gate = TransformOf(*Filter<EnemyUnitsGenerator>()->begin());
    const SceneObject& spawnPoint = TransformOf(*Filter<SpawnUnitsPoint>()->begin());
    RemoveAllComponents<EnemyUnitsGenerator>(*Filter<EnemyUnitsGenerator>());
    for (int i = 0; i < unitsPerSide; ++i) {
      Enlist(TeamId::Player, i, spawnPoint);
      Enlist(TeamId::Enemy, i, gate);
      RunFrames(1);
    }
    RunFrames(MeetingFrames);
    CheckArmies(unitsPerSide);
  }

  /// The processor time of one frame.
  double TimedFrame() {
    const double time = ProcessorTime([this] { RunFrames(1); });
    if (Shared<RuntimeData>::Get().GameplayState != GameplayState::Battle)
      throw std::logic_error("The battle ended");
    return time;
  }

 private:
  /// Three ranks of melee with a heavy here and there, and two of shooters.
  static void Enlist(TeamId team, int number, const SceneObject& spawnPoint) {
    const int rank = number % 5, file = number / 5;
    const UnitType type = rank >= 3                    ? UnitType::Type2
                          : rank == 2 && file % 4 == 0 ? UnitType::Type3
                                                       : UnitType::Type1;
    Post(CreateUnitRequest{&Shared<EraUnitsData>::Get().Get(EraId::Era1_1, type, team), spawnPoint.Position(),
                           spawnPoint.Rotation()});
  }

  /// Every unit is there, and stands where the game could put it.
  static void CheckArmies(int unitsPerSide) {
    const Field field = Field::Fenced();
    std::map<TeamId, int> counts;
    for (int unit : *Filter<Unit, Without<Dead>>()) {
      ++counts[TeamHelper::GetTeamId(unit)];
      const float radius = GetComponent<Unit>(unit).Collider->Radius();
      if (!field.Holds(PositionOf(unit), radius)) throw std::logic_error("A unit has left the field");
    }
    if (counts[TeamId::Player] != unitsPerSide || counts[TeamId::Enemy] != unitsPerSide)
      throw std::logic_error("An army has lost or gained units");
  }
};

/// The velocities that the movers are about to give their bodies.
using Drives = std::unordered_map<const PhysicsBody*, Vec3>;

/// What the game hands the simulation at the start of the next frame's physics step.
CrowdMember MemberOf(const Collider& collider, const Drives& drives) {
  CrowdMember member{.Key = &collider,
                     .Center = collider.Center(),
                     .IsTrigger = collider.IsTrigger(),
                     .Layer = collider.Object().Layer.Index,
                     .CollidesWith = collider.CollidesWith().Bits,
                     .Place = collider.Object().Position(),
                     .Rotation = collider.Object().Rotation(),
                     .Target = collider.Object().Position()};
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    member.Size = {capsule->Radius(), capsule->Height(), 0};
  } else {
    member.IsBox = true;
    member.Size = collider.Extents();
  }
  const auto* body = collider.Object().FindComponent<PhysicsBody>();
  if (!body) return member;
  member.HasBody = true;
  member.IsKinematic = body->IsKinematic();
  member.CanSpin = body->CanSpin();
  member.Mass = body->Mass();
  member.Place = member.Target = body->Position();
  member.Velocity = body->Velocity();
  if (const auto drive = drives.find(body); drive != drives.end()) {
    member.Velocity = drive->second;
    member.Target = member.Place + drive->second * FixedStep;
  }
  return member;
}

/// The colliders in the order the game steps them. It reads little beyond what the next frame reads, so that
/// it leaves the caches much as the game would.
CrowdStep RecordStep() {
  Drives drives;
  for (int mover : *Filter<Movable, LinearMovement, PhysicsBodyOwner>()) {
    drives[&*GetComponent<PhysicsBodyOwner>(mover).PhysicsBody] =
        GetComponent<LinearMovement>(mover).Direction * GetComponent<Movable>(mover).ResultSpeed;
  }
  CrowdStep step;
  Physics::Get().ForEachCollider(
      [&](const Collider& collider) { step.Members.push_back(MemberOf(collider, drives)); });
  // As the units that are not already stepping aside look ahead.
  constexpr float EyeHeight = 0.75f;
  for (int unit : *Filter<UnitAvoiding, LinearMovement>()) {
    const auto& avoiding = GetComponent<UnitAvoiding>(unit);
    const Vec3 direction = GetComponent<LinearMovement>(unit).Direction;
    if (avoiding.AvoidingTime > 0 || direction == Vec3{}) continue;
    const Vec3 eye = PositionOf(unit) + AxisUp * EyeHeight;
    step.Rays.push_back({eye, eye + Normalized(direction) * avoiding.Radius});
  }
  return step;
}

/// The processor times of a frame and of the bare physics, each over the same frames of one fresh battle.
struct Round {
  std::vector<double> Frames, Steps;
};

void PlayRound(int unitsPerSide, Round& round) {
  Battle battle(unitsPerSide);
  std::vector<CrowdStep> steps;
  for (int i = 0; i < BareWarmUpSteps + FramesPerRound; ++i) {
    steps.push_back(RecordStep());
    const double time = battle.TimedFrame();
    if (i >= BareWarmUpSteps) round.Frames.push_back(time);
  }
  BareCrowd bare;
  for (int i = 0; i < BareWarmUpSteps + FramesPerRound; ++i) {
    const double time = ProcessorTime([&] { bare.Step(steps[i]); });
    if (i >= BareWarmUpSteps) round.Steps.push_back(time);
  }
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

/// Each size in fresh battles, one size after the other in every round, so that a change of load falls on
/// all.
void MeasureCrowds() {
  std::map<int, Round> rounds;
  for (int i = 0; i < Rounds; ++i) {
    for (int sides : SidesTimed) PlayRound(sides, rounds[sides]);
  }
  const auto frame = [&](int sides) { return Median(rounds[sides].Frames); };
  const auto bare = [&](int sides) { return Median(rounds[sides].Steps); };
  for (int sides : SidesTimed) {
    Report(fmt::format("frame_ms_{0}v{0}", sides), frame(sides) * 1000);
    Report(fmt::format("bare_physics_ms_{0}v{0}", sides), bare(sides) * 1000);
  }
  Report("frame_to_physics_ratio", frame(100) / bare(100));
  Report("growth_100_to_400", frame(400) / frame(100));
  Report("bare_growth_100_to_400", bare(400) / bare(100));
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
  MeasureCrowds();
  {
    Battle battle(100);
    Report("search_and_stat_allocations", SearchAndStatAllocations());
  }
  MeasureDrawnBattle();
}

}  // namespace bench
