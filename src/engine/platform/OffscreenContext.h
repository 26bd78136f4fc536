#pragma once

namespace engine {

/// An OpenGL ES 3 context that needs neither a window nor a display. It is current while it lives.
class OffscreenContext {
 public:
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display = nullptr;
  void* context = nullptr;
};

}  // namespace engine
