#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace game {

struct Cheat {
  std::string Name;
  std::function<void()> Action;
};

/// Only the developer build shares one.
class ICheatsConsole {
 public:
  /// Adds a button for each cheat. The buttons go when `owner` ends.
  virtual void AddCheats(const Trackable& owner, const std::vector<Cheat>& cheats) = 0;

 protected:
  ~ICheatsConsole() = default;
};

}  // namespace game
