#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Shows the version of the application and of its build.
class GameVersionLabel final : public Component {
 public:
  STORED_FIELDS(versionLabel)

 private:
  void OnFirstFrame() override;

  Ref<Label> versionLabel;
};

}  // namespace game
