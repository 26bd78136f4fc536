#include "ui/transitions/TransitionRoutines.h"

#include <memory>

#include "ui/transitions/Transition.h"

namespace game {

// The flags are shared because a callback may come after its routine has been stopped.

Routine Cover(Transition& transition) {
  const auto isCovered = std::make_shared<bool>();
  transition.ShowTransition([isCovered] { *isCovered = true; });
  co_await Until([&] { return *isCovered; });
}

Routine Cover(Transition& transition, std::string infoText) {
  const auto isCovered = std::make_shared<bool>();
  transition.ShowTransition([isCovered] { *isCovered = true; }, true, infoText);
  co_await Until([&] { return *isCovered; });
}

Routine Uncover(Transition& transition, bool isWithInfo) {
  const auto isClear = std::make_shared<bool>();
  transition.HideTransition([isClear] { *isClear = true; }, isWithInfo);
  co_await Until([&] { return *isClear; });
}

}  // namespace game
