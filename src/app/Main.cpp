/*
 * Starts the default edition in a window, with its own data folder name.
 */
#include "app/Window.h"

int main() {
  return game::PlayInWindow("Aeonmarch", "aeonmarch", [] { return game::Edition(); });
}
