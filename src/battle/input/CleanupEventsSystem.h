#pragma once

#include "core/System.h"

namespace game {

/// The place in the frame for removing events that no system owns. At present each has an owner, which
/// removes it at the start of its next run.
class CleanupEventsSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override {}
};

}  // namespace game
