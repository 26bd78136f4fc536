/*
 * Lays out the buildings and units of one timeline, a row for each era, and has their templates
 * checked as it places them. The first frame initialises the static data before it reads the
 * shared tables, then fills the rows, and gathers the renderers last. From then on Space flashes
 * those renderers and A starts the run animation.
 */
#include "devtools/testers/TimelineResourcesTester.h"

#include "battle/abilities/UnitAnimations.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "battle/waves/EnemyUnitsGenerator.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Team.h"
#include "devtools/Keys.h"
#include "devtools/testers/Exhibits.h"
#include "devtools/testers/TemplateChecks.h"
#include "economy/eras/ErasData.h"
#include "engine/animation/AnimationController.h"
#include "engine/render/Camera.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/ui/Label.h"
#include "flow/data/TimelinesData.h"
#include "flow/data/UiData.h"
#include "flow/startup/SharedDataInitializer.h"
#include "presentation/healthbars/HealthBar.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"

namespace game {
namespace {

// Rows follow one another along z, so the first three stand at 5, 12 and 19.
constexpr float FirstRowZ = 5;
constexpr float RowSpacing = 7;
constexpr float BuildingX = 10;
constexpr float FirstUnitX = -6;
constexpr float EnemyShiftX = 7;
constexpr float FlashSeconds = 0.2f;
constexpr float FlashHoldSeconds = 1;

IconPose IconInFrontOf(Vec3 unit) {
  // The 90 degrees about x lay both sprites flat. The icon is 0.01 higher than its background, so
  // that they do not share a plane.
  return {unit + Vec3(0, 0.01f, -1.75f), unit + Vec3(0, 0.02f, -1.75f), {90, 0, 0}, 0.6f};
}

Tween TweenEmission(ModelRenderer& renderer, Color from, Color to) {
  return TweenValue(renderer, from, to, FlashSeconds,
                    [&renderer](Color color) { renderer.Emission = color; });
}

}  // namespace

void TimelineResourcesTester::OnFirstFrame() {
  SharedDataInitializer::InitializeStaticData();
  float z = FirstRowZ;
  for (EraId era : Shared<TimelinesData>::Get()[timelineIndex].ErasIds) {
    // None stands for no filter. A skipped era does not advance z, so a single chosen era stands
    // in the first row, at z = 5, wherever it comes in the timeline.
    if (eraIdOnly != EraId::None && era != eraIdOnly) continue;
    eraPositions.Set(era, {FirstUnitX, 0, z});
    PlaceBuildings(era, z);
    PlaceUnits(era, z);
    z += RowSpacing;
  }
  // The search finds what is under this object at this moment, so it has to follow the placing of
  // the rows. The ground is left out and does not flash.
  for (ModelRenderer* renderer : Object().FindAllInChildren<ModelRenderer>()) {
    if (renderer->Object().Name != "Ground") allRenderers.emplace_back(renderer);
  }
}

void TimelineResourcesTester::OnFrame() {
  if (WasPressed(KeyCode::Space)) Flash();
  if (WasPressed(KeyCode::A)) RunUnits();
}

void TimelineResourcesTester::PlaceBuildings(EraId era, float z) {
  const auto place = [&](PrefabId prefabId, float x, TeamId team) -> const SceneObject& {
    const SceneObject& building = PlaceExhibit(prefabId, Object(), {x, 0, z});
    const auto* owner = FindProvided<HealthBarOwner>(building);
    // A building without an owner component gets no bar; an owner whose point is empty is dealt
    // with in PlaceHealthBar.
    if (owner) PlaceHealthBar(PrefabId::HealthBar, owner->HealthBarPoint.Get(), team);
    return building;
  };
  const EraData& data = Shared<ErasData>::Get()[era];
  const SceneObject& player = place(data.PlayerBuildingPrefabId, -BuildingX, TeamId::Player);
  const SceneObject& enemy = place(data.EnemyBuildingPrefabId, BuildingX, TeamId::Enemy);
  CheckBuildings(player, enemy, *playerSpawnPoint, era);
  if (const auto* generator = enemy.FindInChildren<ComponentProvider<EnemyUnitsGenerator>>()) {
    // One spawn point serves all rows, so the row's z is added to it. The generator already stands
    // in its row with the building.
    spawnsPairs.push_back({playerSpawnPoint->Position() + Vec3(0, 0, z), generator->Object().Position()});
  }
}

void TimelineResourcesTester::PlaceUnits(EraId era, float z) {
  int index = 0;
  for (const EraUnitData& unit : Shared<EraUnitsData>::Get().Units) {
    if (unit.EraId != era) continue;
    // The table lists each unit for the player, then for the enemy.
    const bool isEnemy = index % 2 == 1;
    // The index counts the units of this era alone. Index 0 stands at x = -6 for the player, index
    // 1 at -6 + 1 + 7 = 2 for the enemy, then -4 and 4, which gives each side its own group.
    const Vec3 position(FirstUnitX + static_cast<float>(index++) + (isEnemy ? EnemyShiftX : 0), 0, z);
    const UnitExhibit exhibit = PlaceUnit(unit, Object(), position, FromEuler({0, 180, 0}));
    PlaceHealthBar(PrefabId::UnitHealthBar, exhibit.View->HealthBarPoint.Get(), unit.TeamId);
    PlaceUnitIcon(unit, Object(), IconInFrontOf(position));
    CheckUnit(exhibit, unit, isEnemy);
  }
}

void TimelineResourcesTester::PlaceHealthBar(PrefabId prefabId, const SceneObject* point, TeamId team) {
  constexpr float FullPercent = 100;
  // An empty point arrives as null and gets no bar; for a unit, CheckUnit logs it.
  if (!point) return;
  // Taking the camera's rotation turns the bar squarely to the view.
  const SceneObject& bar =
      PlaceExhibit(prefabId, Object(), point->Position(), mainCamera->Object().Rotation());
  const BattleUiData& colors = Shared<UiData>::Get().BattleUiData;
  const HealthBarIndicator& indicator = bar.GetComponent<ComponentProvider<HealthBarIndicator>>().Component;
  indicator.FrontProgressBar->Init(
      FullPercent, team == TeamId::Player ? colors.PlayerHealthBarColor : colors.EnemyHealthBarColor);
  indicator.BackProgressBar->Init(FullPercent);
  bar.GetComponent<AnimationController>().Play(AnimationHash("QuickShow"));
}

void TimelineResourcesTester::Flash() {
  // Ends a flash that is still running, so that a second press does not leave two sequences
  // writing the same emission.
  flashTestSequence.CompleteAndKill();
  flashTestSequence = NewSequence(*this);
  for (const auto& renderer : allRenderers) {
    flashTestSequence.Insert(0, TweenEmission(*renderer, Color::Black, Color::White));
    // The way back starts at 0.2 + 1 = 1.2 seconds and ends at 1.4, so the renderers stay white
    // for one second.
    flashTestSequence.Insert(FlashSeconds + FlashHoldSeconds,
                             TweenEmission(*renderer, Color::White, Color::Black));
  }
}

void TimelineResourcesTester::RunUnits() const {
  for (AnimationController* controller : Object().FindAllInChildren<AnimationController>()) {
    // The health bars placed here have controllers too, so the clip is looked for before it is
    // played.
    if (controller->HasClip("Run")) controller->Play(RunAnimationHash);
  }
}

}  // namespace game
