/*
 * Starts the developer edition in a window, passing on the first command line argument if there is
 * one. The choice runs inside `PlayInWindow`, so its failure is logged too.
 */
#include "app/Window.h"
#include "devtools/DeveloperEdition.h"

int main(int argumentCount, char** arguments) {
  return game::PlayInWindow("Aeonmarch (developer)", game::DeveloperDataFolder, [&] {
    return argumentCount > 1 ? game::DeveloperEdition(arguments[1]) : game::DeveloperEdition();
  });
}
