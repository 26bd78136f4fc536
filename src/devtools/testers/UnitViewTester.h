#pragma once

#include <vector>

#include "core/entities/Filter.h"
#include "devtools/testers/Exhibits.h"
#include "flow/data/DungeonDifficulty.h"
#include "flow/data/EraId.h"
#include "flow/data/UnitType.h"

namespace engine {
class AudioSource;
class Camera;
class Label;
}  // namespace engine

namespace game {

struct AnimationEvent;
enum class SoundId;

/// Shows one unit at a time, of the eras or of a dungeon, and plays its animations with their effects and
/// sounds at the press of a key.
class UnitViewTester final : public Component {
 public:
  STORED_FIELDS(currentCamera, unitText, emitter, cameraPositions, stage, dungeonType, startEraId,
                startDifficultyLevelNumber)

  /// Both wrap around.
  static UnitType PreviousUnitType(UnitType type) { return NextUnitType(NextUnitType(type)); }
  static UnitType NextUnitType(UnitType type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  int StartPeriod() const;
  int PeriodCount() const;
  /// Wraps around at both ends.
  void ShowUnit(int index);
  void ChooseUnitData();
  void PlaceCamera(int index) const;

  void ReadKeys();
  void Animate(int stateHash, float fade) const;
  Routine Attack();
  Routine Die();

  void ReadAnimationEvents();
  void CreateProjectile();
  void StartProjectile();
  void RemoveFarProjectiles();
  void PlayHitEffects();
  void PlaceEffect(PrefabId prefabId, Vec3 position);
  void PlaySound(SoundId id, float gain) const;

  Ref<Camera> currentCamera;
  Ref<Label> unitText;
  Ref<AudioSource> emitter;
  std::vector<Ref<SceneObject>> cameraPositions;
  /// Holds the unit and all that goes with it.
  Ref<SceneObject> stage;
  /// `None` shows the units of the eras.
  DungeonType dungeonType{};
  EraId startEraId{};
  int startDifficultyLevelNumber = 1;

  /// Counts through the periods (eras, or levels of the dungeon), their unit types, and the two teams.
  int unitIndex = 0;
  const UnitData* unitData = nullptr;
  UnitExhibit unit;
  Ref<SceneObject> heldProjectile;
  Filter<AnimationEvent> animationEvents;
};

}  // namespace game
