/*
 * Makes an OpenGL ES context without any surface, on Mesa's EGL platform for that, and gives it a
 * framebuffer in the window's place. The constructor leaves the context current or throws, and
 * `BindWindow` makes the framebuffer on first use.
 */
#include "engine/platform/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {

OffscreenContext::OffscreenContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  constexpr EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // A failure in either call leaves `context` null, which the check below catches.
  if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  }
  if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    throw std::runtime_error(fmt::format("cannot draw off screen (EGL error {:#x})", eglGetError()));
  }
}

// The display belongs to the process and stays initialised for the next context.
OffscreenContext::~OffscreenContext() {
  // The names must go while their context is still current. OpenGL ignores those that are still
  // zero.
  glDeleteRenderbuffers(1, &windowColors);
  glDeleteFramebuffers(1, &windowFramebuffer);
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context);
}

void OffscreenContext::BindWindow(Vec2Int size) {
  if (windowFramebuffer == 0) {
    glGenFramebuffers(1, &windowFramebuffer);
    glGenRenderbuffers(1, &windowColors);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
  // The colours keep their storage until the size changes.
  if (size == windowSize) return;
  windowSize = size;
  // Like a window, it has no depth of its own.
  glBindRenderbuffer(GL_RENDERBUFFER, windowColors);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, windowColors);
}

}  // namespace engine
