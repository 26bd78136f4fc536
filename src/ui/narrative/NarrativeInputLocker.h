#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

/// Lays a button over the whole interface, which takes the taps that a sequence does not ask for.
class NarrativeInputLocker final : public Component {
 public:
  STORED_FIELDS(lockButton)

  void LockInput();
  void UnlockInput();
  bool IsLocked() const;

 private:
  void OnEnable() override;
  static void OnLockButtonClick();

  Ref<Button> lockButton;
};

}  // namespace game
