/*
 * Shows a unit on a stage and plays its animations with the effects they call for. ShowUnit is the
 * one way to change the unit: it empties the stage, finds the data for unitIndex and places the
 * unit with its icon. Keys start animation states or the Attack and Die routines, while animation
 * events arrive as entities and lead to hit effects and projectiles. Keys are read before events,
 * so a change of unit also drops the events still waiting for the old one. Effects and launched
 * projectiles are placed under the stage, so the next ShowUnit clears them too.
 */
#include "devtools/testers/UnitViewTester.h"

#include "battle/abilities/UnitAnimations.h"
#include "battle/dungeon/UndeadUnitsData.h"
#include "battle/projectiles/Projectile.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/pools/PrefabId.h"
#include "core/utilities/Collections.h"
#include "devtools/Keys.h"
#include "devtools/testers/UnitViewTestProjectile.h"
#include "economy/eras/ErasData.h"
#include "engine/animation/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Trail.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "flow/startup/SharedDataInitializer.h"
#include "presentation/animation/Animatable.h"
#include "presentation/sound/AudioData.h"

namespace game {
namespace {

constexpr UnitType ShownTypes[] = {UnitType::Type1, UnitType::Type2, UnitType::Type3};
constexpr TeamId ShownTeams[] = {TeamId::Player, TeamId::Enemy};
constexpr int TeamCount = std::ssize(ShownTeams);
constexpr int UnitsInPeriod = std::ssize(ShownTypes) * TeamCount;

constexpr float IdleFade = 0.25f;
constexpr float RunFade = 0.1f;
constexpr float DeathDelay = 0.1f;
constexpr float HitSoundGain = 10;
constexpr float ProjectileReach = 4;
const IconPose IconBehindUnit{{-6.71f, 1.2f, -2.44f}, {-6.69f, 1.2f, -2.42f}, {0, 65, 0}, 0.85f};

}  // namespace

// PreviousUnitType takes two steps through this, which equals one step back only while exactly
// three types are shown.
UnitType UnitViewTester::NextUnitType(UnitType type) {
  const auto index = std::ranges::find(ShownTypes, type) - std::begin(ShownTypes);
  return ShownTypes[(index + 1) % std::ssize(ShownTypes)];
}

void UnitViewTester::OnFirstFrame() {
  // The data must be there before ShowUnit, which counts the periods and looks up the unit in it.
  SharedDataInitializer::InitializeStaticData();
  // The animation events arrive there.
  Shared<EcsWorld>::Emplace();
  PlaceCamera(0);
  ShowUnit(StartPeriod() * UnitsInPeriod);
}

void UnitViewTester::OnFrame() {
  ReadKeys();
  ReadAnimationEvents();
  RemoveFarProjectiles();
}

// Finds the period to start from, counted from 0: dungeon level 3 gives period 2, so the first
// index is 2 * 6 = 12. An era that isn't in the list starts at the first period.
int UnitViewTester::StartPeriod() const {
  if (dungeonType == DungeonType::Undead) return std::max(startDifficultyLevelNumber - 1, 0);
  for (int period = 0; period < PeriodCount(); ++period) {
    if (Shared<ErasData>::Get()[period].EraId == startEraId) return period;
  }
  return 0;
}

int UnitViewTester::PeriodCount() const {
  const auto unitCount = dungeonType == DungeonType::Undead ? Shared<UndeadUnitsData>::Get().Units.size()
                                                            : Shared<EraUnitsData>::Get().Units.size();
  // A period is six entries, three types for two teams. The division drops an incomplete period at
  // the end.
  return static_cast<int>(unitCount) / UnitsInPeriod;
}

void UnitViewTester::ShowUnit(int index) {
  // A waiting Attack or Die reads the unit field when it resumes, so it would act on the new unit
  // if it were left running. Events of the old unit are removed for the same reason.
  StopAllRoutines();
  RemoveAllEntities(*animationEvents);
  stage->DestroyChildren();
  const int count = PeriodCount() * UnitsInPeriod;
  // Adding count first keeps the remainder from going negative: with 24 units, -1 becomes 23 and
  // 24 becomes 0. There must be at least one full period, since count is the divisor.
  unitIndex = (index + count) % count;
  ChooseUnitData();
  unit = PlaceUnit(*unitData, *stage, {});
  PlaceUnitIcon(*unitData, *stage, IconBehindUnit);
  Animate(IdleAnimationHash, IdleFade);
}

// Splits unitIndex into period, type and team, with the team changing fastest. Index 9 is period 1
// with 3 left over: 3 / 2 = 1 is Type2, and 9 % 2 = 1 is the enemy team. The label counts periods
// from 1.
void UnitViewTester::ChooseUnitData() {
  const int period = unitIndex / UnitsInPeriod;
  const UnitType type = ShownTypes[unitIndex % UnitsInPeriod / TeamCount];
  const TeamId team = ShownTeams[unitIndex % TeamCount];
  if (dungeonType == DungeonType::Undead) {
    unitData = &Shared<UndeadUnitsData>::Get().Get(period + 1, type, team);
    unitText->SetText(fmt::format("{0} - {1} {2}", period + 1, type, team));
  } else {
    const EraId era = Shared<ErasData>::Get()[period].EraId;
    unitData = &Shared<EraUnitsData>::Get().Get(era, type, team);
    unitText->SetText(fmt::format("{0} - {1} - {2} - {3}", period + 1, era, type, team));
  }
}

void UnitViewTester::PlaceCamera(int index) const {
  currentCamera->Object().SetPosition(cameraPositions.at(index)->Position());
  currentCamera->Object().SetRotation(cameraPositions.at(index)->Rotation());
}

void UnitViewTester::ReadKeys() {
  // Cuts off a routine in progress and returns to idle without a fade, so that pressing the key
  // again plays the action from its start.
  const auto restart = [this](Routine routine) {
    StopAllRoutines();
    Animate(IdleAnimationHash, 0);
    StartRoutine(std::move(routine));
  };
  ApplyTimeScaleKeys();
  if (WasPressed(KeyCode::Q)) PlaceCamera(0);
  if (WasPressed(KeyCode::W)) PlaceCamera(1);
  if (WasPressed(KeyCode::E)) PlaceCamera(2);
  if (WasPressed(KeyCode::LeftArrow)) ShowUnit(unitIndex - 1);
  if (WasPressed(KeyCode::RightArrow)) ShowUnit(unitIndex + 1);
  if (WasPressed(KeyCode::Z)) Animate(IdleAnimationHash, IdleFade);
  if (WasPressed(KeyCode::X)) Animate(RunAnimationHash, RunFade);
  if (WasPressed(KeyCode::C)) restart(Attack());
  if (WasPressed(KeyCode::V)) restart(Die());
}

void UnitViewTester::Animate(int stateHash, float fade) const {
  // Die leaves the unit inactive, so it has to be switched on before it can be animated again.
  unit.Object->SetActive(true);
  unit.View->AnimationController->CrossFade(stateHash, fade);
}

Routine UnitViewTester::Attack() {
  // Lets the idle state that restart has just set come first, then picks the ranged or melee state
  // by whether the unit provides RangedAttack.
  co_await EndOfFrame();
  Animate(FindProvided<RangedAttack>(*unit.Object) ? RangedAttackAnimationHash : AttackAnimationHash, 0);
}

Routine UnitViewTester::Die() {
  co_await Seconds(DeathDelay);
  const UnitDeathData& death = unit.View->DeathData;
  PlaySound(death.DeathSoundId, 1);
  // The effects belong to the stage and not to the unit, so they stay visible when the unit is
  // switched off below.
  PlaceEffect(death.DeathEffectPrefabId, unit.Object->Position());
  PlaceEffect(death.ExtraEffectPrefabId, unit.Object->Position());
  unit.Object->SetActive(false);
}

void UnitViewTester::ReadAnimationEvents() {
  for (int entity : *animationEvents) {
    const std::string_view name = GetComponent<AnimationEvent>(entity).EventName;
    if (name == "Attack") PlayHitEffects();
    if (name == "CreateProjectile") CreateProjectile();
    if (name == "StartProjectile") StartProjectile();
    // Events with other names are disposed of as well, so none is left to be handled again in the
    // next frame.
    Dispose(entity);
  }
}

void UnitViewTester::CreateProjectile() {
  // Makes the call harmless while a projectile is in the hand, which lets StartProjectile call it
  // without a check.
  if (heldProjectile) return;
  SceneObject& hand = *unit.View->AttackPoint;
  heldProjectile = PlaceExhibit(unitData->LevelsData.at(0).AttackProjectilePrefabId, hand, hand.Position(),
                                hand.Rotation());
  if (Trail* trail = heldProjectile->FindInChildren<Trail>()) {
    const TeamColor& team = Shared<EraUnitsData>::Get().GetTeamColor(unitData->TeamId);
    trail->StartColor = team.Color.WithAlpha(team.TrailStartAlpha);
    trail->EndColor = team.Color.WithAlpha(0);
  }
}

void UnitViewTester::StartProjectile() {
  // Covers animations that raise StartProjectile without CreateProjectile before it.
  CreateProjectile();
  // Emptying the field lets the next attack create a projectile of its own while this one is in
  // flight.
  SceneObject& object = *std::exchange(heldProjectile, nullptr);
  // Once off the hand, the projectile no longer follows the arm. Its scale is then set to 1 under
  // the new parent.
  object.SetParent(stage.Get());
  object.SetLocalScale(Vec3(1));

  // The battle's own settings supply the turning, while the speed comes from the first entry of
  // the unit's level data.
  const Projectile& settings = object.GetComponent<ComponentProvider<Projectile>>().Component;
  auto& flight = object.AddComponent<UnitViewTestProjectile>();
  flight.IsRotatingToTarget = settings.IsRotatingToTarget;
  flight.SelfRotatingSpeed = settings.SelfRotatingSpeed;
  flight.RotationTransform = settings.RotationTransform;
  flight.Direction = unit.Object->Forward();
  flight.Speed = unitData->LevelsData.at(0).AttackProjectileSpeed;
  PlayHitEffects();
}

// Looks only at launched projectiles, since a held one has no UnitViewTestProjectile yet. The
// distance is measured from the origin, where the unit stands: at a speed of 2, a projectile that
// starts there is removed after about two seconds.
void UnitViewTester::RemoveFarProjectiles() {
  for (const auto* projectile : stage->FindAllInChildren<UnitViewTestProjectile>()) {
    SceneObject& object = projectile->Object();
    if (glm::length(object.Position()) <= ProjectileReach) continue;
    if (const auto* effect = FindProvided<EffectOnDestroy>(object)) {
      PlaceEffect(effect->EffectPrefabId, object.Position());
    }
    object.Destroy();
  }
}

void UnitViewTester::PlayHitEffects() {
  PlaySound(unit.View->HitSoundId, HitSoundGain);
  PlaceEffect(unit.View->AttackEffectPrefabId, unit.View->AttackPoint->Position());
}

void UnitViewTester::PlaceEffect(PrefabId prefabId, Vec3 position) {
  if (prefabId == PrefabId::None) return;
  SceneObject& effect = PlaceExhibit(prefabId, *stage, position);
  // An effect without a Lifetime stays until the stage is next emptied.
  if (const auto* lifetime = FindProvided<Lifetime>(effect)) {
    CallAfter(effect, lifetime->TotalTime, [&effect] { effect.Destroy(); });
  }
}

// The gain multiplies the sound's own volume: with HitSoundGain, a volume of 0.05 becomes 0.5. The
// one emitter is shared, so its clip and volume are set anew for each sound.
void UnitViewTester::PlaySound(SoundId id, float gain) const {
  if (id == SoundId::None) return;
  const Sound& sound = Shared<AudioData>::Get().SoundsLookup[id];
  emitter->Clip = ListExtensions::GetRandomElement(sound.ClipVariants);
  emitter->Volume = sound.Volume * gain;
  emitter->Play();
}

}  // namespace game
