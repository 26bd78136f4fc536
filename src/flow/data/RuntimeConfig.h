#pragma once

#include <string>

#include "core/Prelude.h"

namespace game {

/// What identifies this build; the asset "RuntimeConfig".
struct RuntimeConfig {
  std::string BuildVersion;
  STORED_FIELDS(BuildVersion)
};

}  // namespace game
