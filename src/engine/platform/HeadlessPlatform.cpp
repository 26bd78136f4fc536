#include "engine/platform/HeadlessPlatform.h"

#include "engine/platform/OffscreenContext.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(HeadlessSettings settings) : Settings(std::move(settings)) {
  std::filesystem::create_directories(Settings.DataFolder);
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::RequireGraphics() {
  if (!graphics) graphics = std::make_unique<OffscreenContext>();
}

float HeadlessPlatform::AwaitFrame() {
  const std::chrono::duration<float> frameTime(1 / Settings.FrameRate);
  Settings.Now += std::chrono::duration_cast<std::chrono::system_clock::duration>(frameTime);
  return frameTime.count();
}

}  // namespace engine
