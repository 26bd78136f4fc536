#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "flow/data/EraId.h"

namespace engine {
class Camera;
class ModelRenderer;
}  // namespace engine

namespace game {

enum class PrefabId;
enum class TeamId;

/// Lays out a timeline, a row for each era, and logs the faults of its templates. Space flashes every model,
/// and A makes the units run.
class TimelineResourcesTester final : public Component {
 public:
  STORED_FIELDS(timelineIndex, eraIdOnly, mainCamera, playerSpawnPoint)

 private:
  struct SpawnsPair {
    Vec3 StartPosition;
    Vec3 EndPosition;
  };

  void OnFirstFrame() override;
  void OnFrame() override;

  void PlaceBuildings(EraId era, float z);
  void PlaceUnits(EraId era, float z);
  void PlaceHealthBar(PrefabId prefabId, const SceneObject* point, TeamId team);
  void Flash();
  void RunUnits() const;

  int timelineIndex = 0;
  /// `None` lays out every era.
  EraId eraIdOnly{};
  Ref<Camera> mainCamera;
  Ref<SceneObject> playerSpawnPoint;
  std::vector<Ref<ModelRenderer>> allRenderers;
  Tween flashTestSequence;
  /// Both are for inspection in a debugger.
  OrderedMap<EraId, Vec3> eraPositions;
  std::vector<SpawnsPair> spawnsPairs;
};

}  // namespace game
