#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

struct DesktopSettings {
  std::string Title;
  std::filesystem::path DataFolder;
  /// A PNG file for the window's icon; none when empty.
  std::filesystem::path Icon;
};

/// A resizable portrait window. The mouse is a finger; closing the window, SIGINT and SIGTERM ask to quit.
class DesktopPlatform final : public Platform {
 public:
  /// Without a display, throws a `std::runtime_error` whose message is one line for the player.
  explicit DesktopPlatform(const DesktopSettings& settings);
  ~DesktopPlatform() override;

  float AwaitFrame() override;
  std::chrono::system_clock::time_point WallClock() const override {
    return std::chrono::system_clock::now();
  }
  std::uint64_t RandomSeed() const override;
  Vec2Int ScreenSize() const override { return screenSize; }
  Vec2Int ScreenOrigin() const override { return screenOrigin; }
  std::filesystem::path DataFolder() const override { return dataFolder; }
  std::string Language() const override { return language; }
  std::string Region() const override { return region; }
  void OpenLink(const std::string& address) override;
  bool HasWindow() const override { return true; }
  void RequireGraphics() override {}
  void PresentFrame() override;

 private:
  struct Devices;

  void Vibrate(HapticPreset preset) override;
  void SleepUntilFrameIsDue();
  void FitScreenToWindow();
  void PollEvents();

  std::unique_ptr<Devices> devices;
  std::filesystem::path dataFolder;
  std::string language;
  std::string region;
  Vec2Int screenSize;
  Vec2Int screenOrigin;
  std::chrono::steady_clock::time_point frameStart;
  std::chrono::steady_clock::time_point frameDue;
  bool isMinimized = false;
};

}  // namespace engine
