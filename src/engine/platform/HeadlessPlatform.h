#pragma once

#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

struct HeadlessSettings {
  std::filesystem::path DataFolder;
  Vec2Int ScreenSize{540, 960};
  float FrameRate = 60;
  std::uint64_t Seed = 1;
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

  float AwaitFrame() override;
  std::chrono::system_clock::time_point WallClock() const override { return Settings.Now; }
  std::uint64_t RandomSeed() const override { return Settings.Seed; }
  Vec2Int ScreenSize() const override { return Settings.ScreenSize; }
  bool IsAudible() const override { return false; }
  std::filesystem::path DataFolder() const override { return Settings.DataFolder; }
  std::string Language() const override { return Settings.Language; }
  std::string Region() const override { return Settings.Region; }
  void OpenLink(const std::string& address) override { OpenedLinks.push_back(address); }

  HeadlessSettings Settings;
  std::vector<std::string> OpenedLinks;
};

}  // namespace engine
