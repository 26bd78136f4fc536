#pragma once

#include <functional>
#include <string>

#include "flow/startup/Edition.h"

namespace game {

/// Runs the game in a window until it is closed, and returns the program's exit status. Whatever fails, also
/// in `chooseEdition`, is logged as one line.
int PlayInWindow(const std::string& title, const std::string& dataFolderName,
                 const std::function<Edition()>& chooseEdition);

}  // namespace game
