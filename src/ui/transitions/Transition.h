#pragma once

#include <functional>
#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// Covers the screen while the game changes behind it. A callback may be empty, and runs when the screen is
/// covered, or clear again.
class Transition : public Component {
 public:
  using Callback = std::function<void()>;

  virtual void ShowTransition(Callback finishCallback) = 0;
  virtual void ShowTransition(Callback finishCallback, bool isShowWithInfo, std::string_view infoText) = 0;
  virtual void HideTransition(Callback finishCallback) = 0;
  virtual void HideTransition(Callback finishCallback, bool isHideWithInfo) = 0;
};

}  // namespace game
