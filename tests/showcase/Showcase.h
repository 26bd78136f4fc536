#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Template;

/// Scatters bodies around its object and has them all press towards it.
class Crowd final : public Component {
 public:
  STORED_FIELDS(member, count, radius, speed)

 private:
  void OnFirstFrame() override;
  void OnFixedStep() override;

  const Template* member = nullptr;
  int count = 0;
  float radius = 0;
  float speed = 0;
};

/// Loads the scene that shows the engine's parts working together.
void LoadShowcase();

}  // namespace engine
