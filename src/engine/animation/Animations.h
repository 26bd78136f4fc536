#pragma once

#include "engine/base/Module.h"
#include "engine/scene/Roster.h"

namespace engine {

class AnimationController;
class TypeRegistry;

/// Steps the running animation controllers.
class Animations final : public Module<Animations> {
 public:
  void Step();

  Roster<AnimationController> Controllers;
};

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
