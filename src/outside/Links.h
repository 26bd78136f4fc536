#pragma once

#include <string>

namespace outside {

/// Opens a web address in the browser, or a page that ships with the game, given by its path among the
/// assets.
void OpenLink(const std::string& link);

}  // namespace outside
