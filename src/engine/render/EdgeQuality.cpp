#include "engine/render/EdgeQuality.h"

namespace engine {
namespace {

constexpr float SlowFrameTime = 1.0f / 27;
constexpr float FastFrameTime = 1.0f / 57;
/// A longer frame, such as one that loads a scene, counts as this long.
constexpr float LongestCountedFrame = 0.1f;
/// About how many seconds of frames make up the usual frame time.
constexpr float Memory = 3;

}  // namespace

void EdgeQuality::NoteFrame(float realSeconds) {
  const float seconds = std::min(realSeconds, LongestCountedFrame);
  usualFrameTime = Lerp(usualFrameTime, seconds, seconds / Memory);
  if (usualFrameTime > SlowFrameTime) affordable = Edges::Hard;
  if (usualFrameTime < FastFrameTime) affordable = Edges::Smooth;
}

}  // namespace engine
