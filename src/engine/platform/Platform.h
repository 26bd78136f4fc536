#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Module.h"
#include "engine/input/DeviceEvent.h"

namespace engine {

enum class HapticPreset { Selection, LightImpact, MediumImpact, HeavyImpact };

/// Everything that the engine asks of the device. Time and the random seed come from here too, so that a
/// headless run repeats exactly.
class Platform : public Module<Platform> {
 public:
  virtual ~Platform() = default;

  /// Waits until the next frame is due and returns the real seconds since the previous one.
  virtual float AwaitFrame() = 0;
  virtual std::chrono::system_clock::time_point WallClock() const = 0;
  virtual std::uint64_t RandomSeed() const = 0;

  /// In pixels. Screen positions count from the bottom-left corner.
  virtual Vec2Int ScreenSize() const = 0;
  /// Where that corner is in a window too wide or too tall to be filled.
  virtual Vec2Int ScreenOrigin() const { return {}; }
  /// The part of the screen that no notch or system bar covers.
  virtual Rect SafeArea() const { return {Vec2(0), Vec2(ScreenSize())}; }

  /// Whether sound should go to a sound device, if there is one.
  virtual bool IsAudible() const { return true; }

  /// Where the program keeps its files. The folder exists.
  virtual std::filesystem::path DataFolder() const = 0;
  /// The device's language and region, such as "en" and "US"; empty when unknown.
  virtual std::string Language() const = 0;
  virtual std::string Region() const = 0;
  virtual void OpenLink(const std::string& address) = 0;

  /// Does nothing while `AreHapticsEnabled` is off, or on a device that cannot vibrate.
  void PlayHaptic(HapticPreset preset) {
    if (AreHapticsEnabled) Vibrate(preset);
  }

  /// Whether every frame is drawn and shown. Without a window only screenshots are drawn.
  virtual bool HasWindow() const = 0;
  /// Whether the frame under way is drawn into the current target and shown.
  virtual bool IsFrameDrawn() const { return HasWindow(); }
  /// Makes the OpenGL ES context current, creating it if need be.
  virtual void RequireGraphics() = 0;
  /// Shows what was drawn to the window.
  virtual void PresentFrame() {}

  /// What has happened to the device since the engine last emptied this list.
  std::vector<DeviceEvent> Events;
  /// Zero or less leaves the pace to the display.
  int TargetFrameRate = 60;
  /// The pace while `IsIdle`: when the player only looks and little moves, a slower pace still shows that
  /// motion smoothly and saves most of the device's work.
  int IdleFrameRate = 30;
  bool IsIdle = false;
  /// The frame rate to keep now; zero or less leaves it to the display.
  int PacedFrameRate() const {
    const bool isSlower = TargetFrameRate <= 0 || IdleFrameRate < TargetFrameRate;
    return IsIdle && IdleFrameRate > 0 && isSlower ? IdleFrameRate : TargetFrameRate;
  }
  bool AreHapticsEnabled = true;

 protected:
  /// Has memory that the process frees go back to the system.
  Platform();

 private:
  virtual void Vibrate(HapticPreset preset) = 0;
};

/// The data folder of the program of that name: under $XDG_DATA_HOME when that is an absolute path, or else
/// under ~/.local/share.
std::filesystem::path UserDataFolder(std::string_view programName);

/// Gives the pages of the memory freed so far back to the system, also those that lie between blocks still in
/// use, and asks for the same once the frame is drawn: for after a burst of work whose memory is not needed
/// again soon. Done at once, the next burst of the same frame does not come on top of it.
void ReturnFreedMemory();
/// Gives them back, if that was asked for since the last time.
void ReturnFreedMemoryIfAsked();

}  // namespace engine
