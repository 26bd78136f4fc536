#pragma once

#include <sstream>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Clock.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scenes.h"
#include "outside/ads/LocalAdMediation.h"
#include "sdk/ads/AdsService.h"
#include "support/GameTest.h"
#include "ui/screens/UiService.h"

namespace game {

/// The whole game, with a view of what the local outside services got.
class PublisherTest : public GameTest {
 protected:
  using Quirks = outside::LocalAdMediation::Quirks;

  void Tap(const std::string& name) { player.Tap(Target::Object(name)); }
  bool CanTap(const std::string& name) const {
    const auto button = player.See(Target::Object(name));
    return button && button->TouchPoint;
  }
  bool Shows(const std::string& text) const { return player.See(Target::Text(text)).has_value(); }

  void WatchAd() {
    player.WaitFor(Target::Text("Reward earned!"));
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

  static float Volume(const char* parameter) {
    return LoadAsset<AudioMixer>("Audio/Mixer").Parameter(parameter);
  }
  static double Stock(ResourceType type) { return Runtime().GetResourceValue(type).ToDouble(); }
  static outside::LocalAdMediation& Mediation() { return Scenes::Get().Require<outside::LocalAdMediation>(); }
  static AdsService& Ads() { return Shared<AdsService>::Get(); }
  static UiService& Ui() { return Shared<UiService>::Get(); }
};

}  // namespace game
