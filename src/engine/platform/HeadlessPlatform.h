#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class OffscreenContext;

struct HeadlessSettings {
  std::filesystem::path DataFolder;
  Vec2Int ScreenSize{540, 960};
  float FrameRate = 60;
  std::uint64_t Seed = 1;
  /// Draws one frame in so many, as a window would, into a picture that nobody sees. None when zero: then
  /// only screenshots are drawn.
  int FramesPerDrawing = 0;
  std::string Language = "en";
  std::string Region = "US";
  /// The wall clock, which moves on with every frame.
  std::chrono::system_clock::time_point Now =
      std::chrono::sys_days(std::chrono::year(2026) / 1 / 15) + std::chrono::hours(12);
};

/// A device without a window, on a virtual clock: frames follow each other as fast as they can be computed.
class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(HeadlessSettings settings);
  ~HeadlessPlatform() override;

  float AwaitFrame() override;
  std::chrono::system_clock::time_point WallClock() const override { return Settings.Now; }
  std::uint64_t RandomSeed() const override { return Settings.Seed; }
  Vec2Int ScreenSize() const override { return Settings.ScreenSize; }
  bool IsAudible() const override { return false; }
  std::filesystem::path DataFolder() const override { return Settings.DataFolder; }
  std::string Language() const override { return Settings.Language; }
  std::string Region() const override { return Settings.Region; }
  void OpenLink(const std::string& address) override { OpenedLinks.push_back(address); }
  bool HasWindow() const override { return false; }
  bool IsFrameDrawn() const override;
  void RequireGraphics() override;
  /// Waits for the drawing to be done, as a window's buffers do when they swap.
  void PresentFrame() override;

  // What a player does. The engine sees it in its next frame.

  void Press(Vec2 pixel, int finger = 0) { Events.push_back({DeviceEvent::Kind::Press, finger, pixel}); }
  void Move(Vec2 pixel, int finger = 0) { Events.push_back({DeviceEvent::Kind::Move, finger, pixel}); }
  void Release(Vec2 pixel, int finger = 0) { Events.push_back({DeviceEvent::Kind::Release, finger, pixel}); }
  void PressKey(KeyCode key) { Events.push_back({.Type = DeviceEvent::Kind::KeyDown, .Key = key}); }
  void ReleaseKey(KeyCode key) { Events.push_back({.Type = DeviceEvent::Kind::KeyUp, .Key = key}); }
  void Minimize() { Events.push_back({DeviceEvent::Kind::Pause}); }
  void Restore() { Events.push_back({DeviceEvent::Kind::Resume}); }
  void CloseWindow() { Events.push_back({DeviceEvent::Kind::Quit}); }

  HeadlessSettings Settings;
  std::vector<std::string> OpenedLinks;
  std::vector<HapticPreset> PlayedHaptics;

 private:
  void Vibrate(HapticPreset preset) override { PlayedHaptics.push_back(preset); }

  std::unique_ptr<OffscreenContext> graphics;
  std::int64_t frameCount = 0;
};

}  // namespace engine
