#pragma once

#include "engine/base/Math.h"

namespace engine {

/// An OpenGL ES 3 context that needs neither a window nor a display. It is current while it lives.
class OffscreenContext {
 public:
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

  /// Draws from now on into a picture of that size, which stands in for a window's, until it is bound
  /// again.
  void BindWindow(Vec2Int size);

 private:
  void* display = nullptr;
  void* context = nullptr;
  unsigned windowFramebuffer = 0;
  unsigned windowColors = 0;
  Vec2Int windowSize{};
};

}  // namespace engine
