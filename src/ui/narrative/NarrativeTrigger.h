#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// One condition of a sequence. It keeps no state, and reads the game whenever it is asked.
class NarrativeTrigger : public Component {
 public:
  /// At the start of the scene.
  virtual void Init() {}
  virtual bool IsTrue() const { return false; }
};

class TriggersContainer final : public Component {
 public:
  STORED_FIELDS(Triggers)

  std::vector<Ref<NarrativeTrigger>> Triggers;
};

}  // namespace game
