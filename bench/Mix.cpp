#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "Benchmarks.h"
#include "Measure.h"
#include "QuietGame.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "battle/waves/EnemyUnitsGenerator.h"
#include "core/entities/EntityExtensions.h"
#include "core/entities/Filter.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "economy/eras/ErasData.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"
#include "flow/state/RuntimeData.h"
#include "support/Loudness.h"

namespace bench {
namespace {

using namespace game;

constexpr int UnitsPerSide = 20;
/// About as often as a player buys and a wave sends.
constexpr float SecondsBetweenUnits = 1.5f;
constexpr float LongestFight = 60;
constexpr float BaseSeconds = 20;
/// The level that counts as the end of a fade, under the level before it, and the windows that it is read in.
constexpr double FadeDepthDecibels = 40;
constexpr double FadeWindowSeconds = 0.01;

int FramesOf(double seconds) { return static_cast<int>(std::lround(seconds / FixedStep)); }

/// Leaves only the mixer's groups whose switches are named.
void Solo(std::initializer_list<std::string> heard) {
  auto& mixer = LoadAsset<AudioMixer>("Audio/Mixer");
  for (const std::string_view parameter : {"MusicVolume", "AmbientVolume", "UiVolume", "SoundsVolume"}) {
    const bool isHeard = std::ranges::find(heard, parameter) != heard.end();
    mixer.SetParameter(std::string(parameter), isHeard ? 0 : AudioMixer::SilentDecibels);
  }
}

int CountUnits(TeamId team) {
  int count = 0;
  for (int unit : *Filter<Unit, Team>()) count += GetComponent<Team>(unit).Id == team;
  return count;
}

/// The mean square of both sides in each short window.
std::vector<double> Powers(const std::vector<float>& samples) {
  const auto window = static_cast<std::size_t>(FadeWindowSeconds * AudioOutput::RecordingRate) * 2;
  std::vector<double> powers;
  for (std::size_t start = 0; start + window <= samples.size(); start += window) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += samples[i] * samples[i];
    powers.push_back(sum / static_cast<double>(window));
  }
  return powers;
}

/// From the request to go back to the base until the music is 40 dB under its level in the seconds before.
double MusicFadeOutSeconds(QuietGame& game) {
  if (Shared<RuntimeData>::Get().GameplayState != GameplayState::Battle)
    throw std::logic_error("The battle ended");
  game.RunFrames(FramesOf(2));
  const std::vector<double> before = Powers(Audio::Get().TakeRecording());
  const double floor = std::pow(10, -FadeDepthDecibels / 10) *
                       std::accumulate(before.begin(), before.end(), 0.0) /
                       static_cast<double>(before.size());
  Shared<RuntimeData>::Get().NextGameplayState = GameplayState::Base;
  game.RunFrames(FramesOf(3));
  const std::vector<double> after = Powers(Audio::Get().TakeRecording());
  const auto last = std::find_if(after.rbegin(), after.rend(), [&](double power) { return power > floor; });
  return static_cast<double>(after.rend() - last) * FadeWindowSeconds;
}

/// What the mix sounded like in the base view, and in the battle from the call to arms to the last blow.
struct Heard {
  std::vector<float> Base, Fight;
  double MusicFadeOutSeconds = 0;
};

/// An ordinary battle of the first era, twenty against twenty: both armies come out one unit at a time, as
/// bought and as sent in waves, walk the road and fight until one side is gone. The same every time, whatever
/// is heard.
Heard HearOrdinaryBattle(std::initializer_list<std::string> groups) {
  QuietGame game;
  game.RunFrames(FramesOf(1));
  Audio::Get().StartRecording();
  Solo(groups);
  Heard heard;
  game.RunFrames(FramesOf(BaseSeconds));
  heard.Base = Audio::Get().TakeRecording();

  std::vector<const SceneObject*> gates;
  for (int generator : *Filter<EnemyUnitsGenerator>()) gates.push_back(&TransformOf(generator));
  RemoveAllComponents<EnemyUnitsGenerator>(*Filter<EnemyUnitsGenerator>());
  Shared<RuntimeData>::Get().NextGameplayState = GameplayState::Battle;
  const std::array order{UnitType::Type1, UnitType::Type2, UnitType::Type1, UnitType::Type2, UnitType::Type3};
  const EraUnitsData& units = Shared<EraUnitsData>::Get();
  for (int i = 0; i < UnitsPerSide; ++i) {
    const UnitType type = order[i % order.size()];
    Post(SpawnUnitRequest{&units.Get(EraId::Era1_1, type, TeamId::Player)});
    for (const SceneObject* gate : gates) {
      Post(CreateUnitRequest{&units.Get(EraId::Era1_1, type, TeamId::Enemy), gate->Position(),
                             gate->Rotation(), EnemyEra().GetRewardPrice(type)});
    }
    game.RunFrames(FramesOf(SecondsBetweenUnits));
  }
  game.Player.WaitUntil([] { return CountUnits(TeamId::Player) == 0 || CountUnits(TeamId::Enemy) == 0; },
                        LongestFight);
  heard.Fight = Audio::Get().TakeRecording();
  heard.MusicFadeOutSeconds = MusicFadeOutSeconds(game);
  return heard;
}

}  // namespace

void MeasureMix() {
  const Heard whole = HearOrdinaryBattle({"MusicVolume", "AmbientVolume", "UiVolume", "SoundsVolume"});
  const Heard blows = HearOrdinaryBattle({"SoundsVolume"});
  const Heard music = HearOrdinaryBattle({"MusicVolume"});
  Report("mix_blows_minus_music_lu", Loudness::Integrated(blows.Fight) - Loudness::Integrated(music.Fight));
  Report("mix_battle_minus_base_lu", Loudness::Integrated(whole.Fight) - Loudness::Integrated(whole.Base));
  Report("music_fade_out_s", music.MusicFadeOutSeconds);
}

}  // namespace bench
