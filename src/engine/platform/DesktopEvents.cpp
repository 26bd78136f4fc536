/*
 * Turns one SDL event into the engine's `DeviceEvent`, or into nothing when the engine has no use
 * for it. `TranslateEvent` picks a helper by the event's type, and mouse and touch both end in
 * `ToPixels`, which takes a share of the window and flips it upwards. No state is kept between
 * calls, so pauses and held buttons are for the caller to track.
 */
#include "engine/platform/DesktopEvents.h"

#include <SDL.h>

namespace engine {
namespace {

using Kind = DeviceEvent::Kind;

// Touches are numbered from 1 on, so the mouse never shares a number with one.
constexpr int MouseFinger = 0;

/// The keys from `First` to `Last` are the codes from `Code` on.
struct KeyRun {
  KeyCode Code;
  SDL_Keycode First;
  SDL_Keycode Last = First;
};

// clang-format off
constexpr KeyRun KeyRuns[] = {
    {KeyCode::A, SDLK_a, SDLK_z}, {KeyCode::Digit0, SDLK_0, SDLK_9}, {KeyCode::F1, SDLK_F1, SDLK_F12},
    {KeyCode::LeftArrow, SDLK_LEFT}, {KeyCode::RightArrow, SDLK_RIGHT},
    {KeyCode::UpArrow, SDLK_UP}, {KeyCode::DownArrow, SDLK_DOWN},
    {KeyCode::PageUp, SDLK_PAGEUP}, {KeyCode::PageDown, SDLK_PAGEDOWN},
    {KeyCode::Space, SDLK_SPACE}, {KeyCode::Return, SDLK_RETURN}, {KeyCode::Escape, SDLK_ESCAPE},
    {KeyCode::Tab, SDLK_TAB}, {KeyCode::Backspace, SDLK_BACKSPACE}, {KeyCode::Delete, SDLK_DELETE},
    {KeyCode::Plus, SDLK_PLUS}, {KeyCode::Plus, SDLK_EQUALS}, {KeyCode::Plus, SDLK_KP_PLUS},
    {KeyCode::Minus, SDLK_MINUS}, {KeyCode::Minus, SDLK_KP_MINUS},
    {KeyCode::Comma, SDLK_COMMA}, {KeyCode::Period, SDLK_PERIOD},
    {KeyCode::LeftBracket, SDLK_LEFTBRACKET}, {KeyCode::RightBracket, SDLK_RIGHTBRACKET},
    {KeyCode::Shift, SDLK_LSHIFT}, {KeyCode::Shift, SDLK_RSHIFT},
    {KeyCode::Control, SDLK_LCTRL}, {KeyCode::Control, SDLK_RCTRL},
    {KeyCode::Alt, SDLK_LALT}, {KeyCode::Alt, SDLK_RALT}};
// clang-format on

std::optional<DeviceEvent> KeyEvent(Kind kind, SDL_Keycode key) {
  // Relies on `KeyCode` listing letters, digits and function keys in SDL's order: `SDLK_c` lies 2
  // past `SDLK_a`, so it becomes `KeyCode::A` + 2.
  for (const KeyRun& run : KeyRuns) {
    if (key < run.First || key > run.Last) continue;
    return DeviceEvent{.Type = kind,
                       .Key = static_cast<KeyCode>(static_cast<int>(run.Code) + key - run.First)};
  }
  return std::nullopt;
}

/// `share` runs from (0, 0) at the window's top left to (1, 1).
Vec2 ToPixels(Vec2 share, SDL_Window& window) {
  // The drawable can have more pixels than the window has units on a high-density display. In one
  // of 540 x 960, the share (0.25, 0.25) becomes (135, 720).
  Vec2Int size;
  SDL_GL_GetDrawableSize(&window, &size.x, &size.y);
  return Vec2(share.x, 1 - share.y) * Vec2(size);
}

DeviceEvent MouseEvent(Kind kind, Vec2 point, SDL_Window& window) {
  Vec2Int size;
  SDL_GetWindowSize(&window, &size.x, &size.y);
  // The half aims at the middle of the mouse's unit: with window and drawable both 540 x 960, the
  // bottom-left point (0, 959) becomes (0.5, 0.5).
  return {kind, MouseFinger, ToPixels((point + 0.5f) / Vec2(size), window)};
}

std::optional<DeviceEvent> ButtonEvent(Kind kind, const SDL_MouseButtonEvent& button, SDL_Window& window) {
  if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
  return MouseEvent(kind, {button.x, button.y}, window);
}

DeviceEvent FingerEvent(Kind kind, const SDL_TouchFingerEvent& finger, SDL_Window& window) {
  // SDL's finger ids have 64 bits; the low 16 are kept, which gives numbers from 1 to 65536.
  return {kind, MouseFinger + 1 + static_cast<std::uint16_t>(finger.fingerId),
          ToPixels({finger.x, finger.y}, window)};
}

std::optional<DeviceEvent> WindowEvent(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return DeviceEvent{Kind::Pause};
    // A minimized window may come back maximized, so both end a pause. Maximizing a visible window
    // thus sends a `Resume` with no `Pause` before it.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return DeviceEvent{Kind::Resume};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<DeviceEvent> TranslateEvent(const SDL_Event& event, SDL_Window& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return ButtonEvent(Kind::Press, event.button, window);
    case SDL_MOUSEBUTTONUP: return ButtonEvent(Kind::Release, event.button, window);
    // Moves are passed on whether or not a button is down.
    case SDL_MOUSEMOTION: return MouseEvent(Kind::Move, {event.motion.x, event.motion.y}, window);
    case SDL_FINGERDOWN: return FingerEvent(Kind::Press, event.tfinger, window);
    case SDL_FINGERUP: return FingerEvent(Kind::Release, event.tfinger, window);
    case SDL_FINGERMOTION: return FingerEvent(Kind::Move, event.tfinger, window);
    case SDL_KEYDOWN: return KeyEvent(Kind::KeyDown, event.key.keysym.sym);
    case SDL_KEYUP: return KeyEvent(Kind::KeyUp, event.key.keysym.sym);
    case SDL_WINDOWEVENT: return WindowEvent(event.window);
    case SDL_QUIT: return DeviceEvent{Kind::Quit};
    default: return std::nullopt;
  }
}

}  // namespace engine
