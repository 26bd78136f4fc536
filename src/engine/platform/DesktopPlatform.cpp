/*
 * Runs the engine in an SDL window with an OpenGL ES 3 context. The constructor opens the devices,
 * and then `AwaitFrame` sleeps until the frame is due, gathers events and measures the real time
 * that has passed. The screen is the middle part of the window that keeps to the allowed shapes;
 * it is fitted again after each poll, and event positions are counted from its corner. Signals
 * only raise a flag, which the next poll turns into a `Quit` event.
 */
#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Both sizes have the shape 9:16, so a window shrunk to fit the display keeps it.
constexpr Vec2Int PreferredSize{540, 960};
constexpr Vec2Int SmallestSize{225, 400};
/// Room for the window's title bar.
constexpr int FrameHeight = 48;
/// The shapes that the screen can take; a window beyond them gets black bars.
constexpr float WidestAspect = 3.0f / 4;
constexpr float NarrowestAspect = 9.0f / 21;
constexpr std::chrono::milliseconds MinimizedFrameTime{100};

struct Rumble {
  float Strength;
  Uint32 Milliseconds;
};
/// By `HapticPreset`.
constexpr Rumble Rumbles[] = {{0.2f, 10}, {0.35f, 20}, {0.65f, 35}, {1, 60}};

// A signal handler may write little else than this type.
volatile std::sig_atomic_t isQuitSignalled = 0;

// Makes a C release function part of the pointer's type, so that an `Owned` stores no function
// pointer.
template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Call it right after the failed step, since it reports SDL's latest error.
[[noreturn]] void FailToOpenWindow(std::string_view need) {
  throw std::runtime_error(fmt::format("cannot open a window: the game needs {} ({})", need, SDL_GetError()));
}

struct VideoSystem {
  VideoSystem() {
    // Left to itself, SDL would fall back to a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The hints come before `SDL_Init`, which reads this one as it starts. Otherwise SDL would
    // install its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a touch would arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpenWindow("a display");
  }
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const std::string& title) {
  Vec2Int size = PreferredSize;
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
    // A display with 768 usable rows leaves 720 for the window, which makes it 405 wide.
    size.y = std::clamp(room.h - FrameHeight, SmallestSize.y, PreferredSize.y);
    size.x = size.y * PreferredSize.x / PreferredSize.y;
  }
  // SDL applies these attributes to windows made afterwards, so they must be set before
  // `SDL_CreateWindow`.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  Bitmap icon = Bitmap::ReadPng(file).Halved();
  // The surface borrows the bitmap's pixels, so `icon` must outlive it.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.Pixels.data(), icon.Size.x, icon.Size.y, 32, icon.Size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window, surface.get());
}

/// Null on a device that cannot vibrate.
SDL_Haptic* OpenVibrator() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return nullptr;
  Owned<SDL_Haptic, SDL_HapticClose> vibrator(SDL_HapticOpen(0));
  // Ownership passes to the caller only once rumble works; otherwise `vibrator` closes the device
  // on the way out.
  return vibrator && SDL_HapticRumbleInit(vibrator.get()) == 0 ? vibrator.release() : nullptr;
}

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the context
// goes before its window, and SDL shuts down after everything it made.
struct DesktopPlatform::Devices {
  VideoSystem Video;
  Owned<SDL_Window, SDL_DestroyWindow> Window;
  Owned<void, SDL_GL_DeleteContext> Context;
  Owned<SDL_Haptic, SDL_HapticClose> Vibrator;
};

DesktopPlatform::DesktopPlatform(const DesktopSettings& settings)
    : devices(std::make_unique<Devices>()), dataFolder(settings.DataFolder) {
  devices->Window.reset(OpenWindow(settings.Title));
  if (devices->Window) devices->Context.reset(SDL_GL_CreateContext(devices->Window.get()));
  // Without a window there is no context either, so one check covers both failures.
  if (!devices->Context) FailToOpenWindow("OpenGL ES 3");
  // Needs a current context, which `SDL_GL_CreateContext` has just made.
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(devices->Window.get(), SmallestSize.x, SmallestSize.y);
  if (!settings.Icon.empty()) SetIcon(devices->Window.get(), settings.Icon);
  devices->Vibrator.reset(OpenVibrator());
  FitScreenToWindow();

  // The list is in order of preference, so its first entry counts. It is one block of memory,
  // freed as a whole.
  if (const Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales()); locale && locale->language) {
    language = locale->language;
    if (locale->country) region = locale->country;
  }
  std::filesystem::create_directories(dataFolder);
  // Comes after the steps that can throw, since the destructor, which restores the signals, does
  // not run for a failed constructor.
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isQuitSignalled = 1; });
  frameStart = frameDue = SteadyClock::now();
}

DesktopPlatform::~DesktopPlatform() {
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
}

float DesktopPlatform::AwaitFrame() {
  SleepUntilFrameIsDue();
  PollEvents();
  // The time runs from the end of one poll to the end of the next, so it includes the sleep and
  // the frame's work.
  const SteadyClock::time_point previous = std::exchange(frameStart, SteadyClock::now());
  return std::chrono::duration<float>(frameStart - previous).count();
}

std::uint64_t DesktopPlatform::RandomSeed() const {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

void DesktopPlatform::OpenLink(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) LogWarning("Cannot open {}: {}", address, SDL_GetError());
}

void DesktopPlatform::PresentFrame() { SDL_GL_SwapWindow(devices->Window.get()); }

void DesktopPlatform::Vibrate(HapticPreset preset) {
  // The preset's number is the row: `MediumImpact` is 2 and plays 0.65 for 35 ms. A new preset
  // needs a row in the same place.
  const Rumble& rumble = Rumbles[static_cast<int>(preset)];
  if (devices->Vibrator) SDL_HapticRumblePlay(devices->Vibrator.get(), rumble.Strength, rumble.Milliseconds);
}

void DesktopPlatform::SleepUntilFrameIsDue() {
  // Stays zero when the display sets the pace, and then the sleep below ends at once.
  SteadyClock::duration frameTime{};
  // The swap interval cannot be relied on to wait, as on a virtual display.
  if (const int rate = PacedFrameRate(); rate > 0)
    frameTime = SteadyClock::duration(std::chrono::seconds(1)) / rate;
  // Holds even when the pace is left to the display.
  if (isMinimized) frameTime = MinimizedFrameTime;
  // A late frame is not made up for by hurrying the next ones.
  frameDue = std::max(frameDue + frameTime, SteadyClock::now());
  std::this_thread::sleep_until(frameDue);
}

void DesktopPlatform::FitScreenToWindow() {
  Vec2Int window;
  SDL_GL_GetDrawableSize(devices->Window.get(), &window.x, &window.y);
  // Each side is limited by the other: a window of 1920 x 1080 may be 810 wide, so the screen is
  // 810 x 1080 and starts at (555, 0).
  const Vec2Int largest = glm::ceil(Vec2(window.y, window.x) * Vec2(WidestAspect, 1 / NarrowestAspect));
  // Never below one pixel, even when the window reports no size.
  screenSize = glm::max(glm::min(window, largest), 1);
  screenOrigin = (window - screenSize) / 2;
}

void DesktopPlatform::PollEvents() {
  for (SDL_Event raw; SDL_PollEvent(&raw);) {
    std::optional<DeviceEvent> event = TranslateEvent(raw, *devices->Window);
    if (!event) continue;
    // Uses the origin of the last fit. A press on a black bar ends up outside the screen, with a
    // negative coordinate on the left or lower one.
    event->Position -= Vec2(screenOrigin);
    if (event->Type == DeviceEvent::Kind::Pause) isMinimized = true;
    if (event->Type == DeviceEvent::Kind::Resume) isMinimized = false;
    Events.push_back(*event);
  }
  if (isQuitSignalled) {
    // Cleared so that one signal asks once; a later one asks again.
    isQuitSignalled = 0;
    Events.push_back({DeviceEvent::Kind::Quit});
  }
  FitScreenToWindow();
}

}  // namespace engine
