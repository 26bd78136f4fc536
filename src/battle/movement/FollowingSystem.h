#pragma once

#include "core/System.h"

namespace game {

struct Follow;

/// Keeps followers beside what they follow, and leaves them where they are once that is gone.
class FollowingSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Follow> followers;
};

}  // namespace game
