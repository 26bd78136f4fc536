/*
 * Runs frames on a virtual clock that `AwaitFrame` moves on without waiting. A graphics context is
 * made only when first required.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <GLES3/gl3.h>

#include "engine/platform/OffscreenContext.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(HeadlessSettings settings) : Settings(std::move(settings)) {
  std::filesystem::create_directories(Settings.DataFolder);
}

// Defined here, where `OffscreenContext` is a complete type that `graphics` can delete.
HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::IsFrameDrawn() const {
  // `AwaitFrame` counts first, so a setting of 3 draws frames 3, 6 and so on.
  return Settings.FramesPerDrawing > 0 && frameCount % Settings.FramesPerDrawing == 0;
}

void HeadlessPlatform::RequireGraphics() {
  if (!graphics) graphics = std::make_unique<OffscreenContext>();
  if (IsFrameDrawn()) graphics->BindWindow(Settings.ScreenSize);
}

void HeadlessPlatform::PresentFrame() { glFinish(); }

float HeadlessPlatform::AwaitFrame() {
  ++frameCount;
  const std::chrono::duration<float> frameTime(1 / Settings.FrameRate);
  Settings.Now += std::chrono::duration_cast<std::chrono::system_clock::duration>(frameTime);
  return frameTime.count();
}

}  // namespace engine
