#pragma once

#include "engine/base/Tasks.h"

namespace outside {

/// The core that a device's online services stand on, which is started once.
class OnlineServices {
 public:
  virtual ~OnlineServices() = default;

  virtual engine::Task Initialize() = 0;
};

/// A device without online services has nothing to wait for.
class LocalOnlineServices final : public OnlineServices {
 public:
  engine::Task Initialize() override { return engine::Task(engine::TaskStatus::Succeeded); }
};

}  // namespace outside
