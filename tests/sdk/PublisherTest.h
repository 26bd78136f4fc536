#pragma once

#include <sstream>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Clock.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspection.h"
#include "outside/ads/LocalAdMediation.h"
#include "sdk/ads/AdsService.h"
#include "support/GameTest.h"
#include "ui/screens/UiService.h"

namespace game {

/// The whole game, with a finger, and with a view of what the local outside services got.
class PublisherTest : public GameTest {
 protected:
  using Quirks = outside::LocalAdMediation::Quirks;

  static std::optional<Vec2> TouchPointOf(std::string_view name) {
    for (const UiSighting& each : InspectUi()) {
      if (!each.IsLabel && each.Name == name && each.TouchPoint) return each.TouchPoint;
    }
    return std::nullopt;
  }
  static bool CanTap(std::string_view name) { return TouchPointOf(name).has_value(); }
  static bool Shows(std::string_view text) {
    return std::ranges::any_of(InspectUi(), [&](const UiSighting& each) {
      return each.IsOnScreen && each.Text.find(text) != std::string::npos;
    });
  }

  /// Waits until the button can be pressed and has stopped moving.
  void Tap(std::string_view name) {
    SCOPED_TRACE(name);
    std::optional<Vec2> point;
    RunUntil([&] { return std::exchange(point, TouchPointOf(name)) == point && point; }, 15);
    platform.Press(*point);
    RunFrames(1);
    platform.Release(*point);
    RunFrames(2);
  }

  void WatchAd() {
    RunUntil([] { return Shows("Reward earned!"); }, 15);
    Tap("CloseAd");
  }

  /// Input, time and sound are as they should be when no ad shows.
  void ExpectResumed() {
    RunSeconds(1);
    EXPECT_TRUE(Ui().IsInputEnabled());
    EXPECT_EQ(Clock::Get().TimeScale, 1);
    EXPECT_EQ(Volume("SoundsVolume"), 0);
  }

  /// The names of the events in a service's journal.
  std::vector<std::string> Events(const std::string& service = "design") const {
    std::vector<std::string> names;
    std::istringstream lines(data.Read("analytics/" + service + ".jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const Json entry = Json::Parse(line, service);
      if (entry.Find("name")) names.push_back(entry["name"].AsString());
    }
    return names;
  }

  static float Volume(const char* parameter) { return LoadAsset<AudioMixer>("Audio/Mixer").Parameter(parameter); }
  static double Stock(ResourceType type) { return Runtime().GetResourceValue(type).ToDouble(); }
  static outside::LocalAdMediation& Mediation() { return Scenes::Get().Require<outside::LocalAdMediation>(); }
  static AdsService& Ads() { return Shared<AdsService>::Get(); }
  static UiService& Ui() { return Shared<UiService>::Get(); }
};

}  // namespace game
