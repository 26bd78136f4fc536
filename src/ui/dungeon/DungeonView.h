#pragma once

#include "engine/scene/Component.h"
#include "flow/data/DungeonDifficulty.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseDungeonData;
class WarningPointer;

/// The card of one dungeon.
class DungeonView final : public Component {
 public:
  STORED_FIELDS(dungeonNameLabel, keysLabel, lockedLabel, dungeonBackground, enterButton, fullUnlockedView,
                unlockedView, lockedView, warningPointer)

  static constexpr std::string_view UniverseKey = "Universe";

  /// Returns whether the dungeon is locked. A locked card shows only when `isStillVisibleWhenLocked`.
  bool Init(DungeonType type, bool isStillVisibleWhenLocked);
  void UpdateView();

 private:
  void OnEnable() override;

  void ShowLock();
  void OpenEntryScreen() const;

  Ref<Label> dungeonNameLabel;
  Ref<Label> keysLabel;
  Ref<Label> lockedLabel;
  Ref<Image> dungeonBackground;
  Ref<Button> enterButton;
  Ref<SceneObject> fullUnlockedView;
  Ref<SceneObject> unlockedView;
  Ref<SceneObject> lockedView;
  Ref<WarningPointer> warningPointer;
  const BaseDungeonData* dungeon = nullptr;
  bool isLockedStillVisible = false;
  bool isLocked = true;
};

}  // namespace game
