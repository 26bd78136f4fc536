/*
 * Runs the showcase scene without a window and reports its allocations per frame, the time of a
 * drawing and its draw calls.
 */
#include "Benchmarks.h"
#include "Measure.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "showcase/Showcase.h"
#include "support/TemporaryFolder.h"

namespace bench {

using namespace engine;

void MeasureDrawing() {
  constexpr int Frames = 300;
  constexpr int DrawnFrames = 30;

  const TemporaryFolder folder;
  HeadlessPlatform platform({.DataFolder = folder.Path});
  Engine runningEngine(platform, {FolderBesideProgram("test-assets"), FolderBesideProgram("assets")});
  LoadShowcase();
  // Uncounted frames, so that what the scene allocates while starting stays out of the figure.
  for (int i = 0; i < Frames; ++i) runningEngine.RunFrame();

  const std::int64_t allocationsBefore = AllocationCount();
  for (int i = 0; i < Frames; ++i) runningEngine.RunFrame();
  // Divided as a double to keep fractions: 150 allocations over 300 frames report 0.5.
  Report("showcase_allocations_per_frame",
         static_cast<double>(AllocationCount() - allocationsBefore) / Frames);

  Report("showcase_draw_ms", BestWallTime(DrawnFrames, [] { Renderer::Get().Capture(); }) * 1000);
  Report("showcase_draw_calls", Renderer::Get().DrawCallCount());
}

}  // namespace bench
