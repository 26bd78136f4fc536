/*
 * Runs the chosen groups in the fixed order below, whatever the order of the arguments; an unknown
 * name selects nothing.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "Benchmarks.h"

/// Measures every group of figures, or only those named, such as "battle".
int main(int argc, char** argv) {
  // Skips the program's own name, so without arguments the list is empty.
  const std::vector<std::string_view> named(argv + 1, argv + argc);
  const auto wanted = [&](std::string_view group) {
    return named.empty() || std::ranges::find(named, group) != named.end();
  };
  if (wanted("footprint")) bench::MeasureFootprint();
  if (wanted("drawn-footprint")) bench::MeasureDrawnFootprint();
  if (wanted("entities")) bench::MeasureEntities();
  if (wanted("drawing")) bench::MeasureDrawing();
  if (wanted("battle")) bench::MeasureBattle();
  if (wanted("mix")) bench::MeasureMix();
}
