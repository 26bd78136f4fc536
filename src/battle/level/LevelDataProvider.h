#pragma once

#include "core/Shared.h"
#include "engine/scene/Component.h"

namespace game {

/// Describes a gameplay scene.
struct LevelData {
  int TimelineIndex = 0;

  STORED_FIELDS(TimelineIndex)

  void Init() {}
};

class LevelDataProvider final : public Component {
 public:
  STORED_FIELDS(levelData)

  const game::LevelData& LevelData() const { return *levelData; }

  /// Shares the scene's description for as long as the scene is loaded.
  void Init() { Shared<game::LevelData>::Set(*levelData, *this); }

 private:
  game::LevelData* levelData = nullptr;
};

}  // namespace game
