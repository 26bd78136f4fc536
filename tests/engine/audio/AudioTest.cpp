/*
 * Plays generated tones and checks the sound that comes out rather than the calls that were made.
 * The fixture writes a wave file and a mixer; tests start recording, run the engine for a while
 * and measure the level, peak or samples of what was recorded. Playing, delays, fades and mixing
 * take effect as time advances, so each measurement needs frames run before it. Later tests open
 * an AudioOutput directly, to compare clips read whole with clips streamed from their file.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Clock.h"
#include "support/EngineTest.h"
#include "support/Recording.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    folder.Write("sounds/Tone.wav", HalfSecondTone());
    folder.Write("Resources/Desk.json", R"({
      "groups": {"Effects": {"Parameter": "EffectsVolume"}, "Other": {}},
      "snapshots": {"Plain": {}, "Hushed": {"Effects": -20}}})");
  }

  /// 441 Hz at half of full scale.
  static std::string HalfSecondTone() {
    // The length is given because the header contains zero bytes, which would otherwise end the
    // string. It announces 44100 bytes of data: 22050 samples of 16 bits, one channel, at 44100
    // Hz.
    std::string bytes(
        "RIFF\x68\xac\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\x44\xac\0\0", 44);
    for (int i = 0; i < 22050; ++i) {
      const auto sample = static_cast<int>(16384 * std::sin(i * 0.0628319));
      // Wave files store the low byte first.
      bytes += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
    }
    return bytes;
  }

  /// Stereo at 22050 Hz, like the ambience, rising from 200 Hz on the left and 300 on the right, so that no
  /// two pieces sound alike.
  static std::string LongSweep(double seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * 22050);
    // Two channels of two bytes each.
    const std::uint32_t bytes = frames * 4;
    // The two sizes are left at zero and filled in below, since they depend on the length.
    std::string wave("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x22\x56\0\0\x88\x58\1\0\4\0\x10\0data\0\0\0\0",
                     44);
    // Writes a 32-bit number with its lowest byte first.
    const auto put = [&wave](std::size_t at, std::uint32_t value) {
      for (int i = 0; i < 4; ++i) wave[at + i] = static_cast<char>(value >> (8 * i));
    };
    // The size at byte 4 covers what follows it: the data and the remaining 36 bytes of the
    // header.
    put(4, bytes + 36);
    put(40, bytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
      for (const double side : {1.0, 1.5}) {
        const double seconds = i / 22050.0;
        // 1256.64 is 2 pi times 200. The factor (1 + seconds) makes the pitch climb, from 200 Hz
        // at the start to 600 Hz after one second on the left.
        const auto sample = static_cast<int>(12000 * std::sin(side * 1256.64 * seconds * (1 + seconds)));
        wave += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
      }
    }
    return wave;
  }

  AudioSource& Source(bool isLooped = false) {
    auto& source = Build(R"({"Components": {"AudioSource": {"Clip": "Tone", "Group": "Desk/Effects"}}})")
                       .GetComponent<AudioSource>();
    source.IsLooped = isLooped;
    return source;
  }

  /// Lets a change take hold, then records.
  Recording Listen() {
    RunFrames(4);
    // Discards what was recorded before and during the change; the Recording returned below then
    // holds just the 0.2 s that follow.
    Audio::Get().TakeRecording();
    RunSeconds(0.2f);
    return {};
  }
};

TEST_F(AudioTest, WithoutADeviceASoundLastsItsDelayAndItsLengthOverItsPitchInRealTime) {
  // Game time stands still, yet the sounds must run to their end.
  Clock::Get().TimeScale = 0;
  struct Case {
    float Pitch, Delay, Seconds;
  };
  // The tone lasts 0.5 s. Pitch 2 halves that, and a delay of 0.3 s adds to it. Each case is
  // looked at 0.05 s before and after its expected end.
  for (const Case& each : {Case{1, 0, 0.5f}, Case{2, 0, 0.25f}, Case{1, 0.3f, 0.8f}}) {
    AudioSource& source = Source();
    source.Pitch = each.Pitch;
    source.Play(each.Delay);
    RunSeconds(each.Seconds - 0.05f);
    EXPECT_TRUE(source.IsPlaying()) << each.Seconds;
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying()) << each.Seconds;
  }
}

TEST_F(AudioTest, ALoopWaitsOutAPauseAndEndsWithItsObject) {
  Audio::Get().StartRecording();
  AudioSource& loop = Source(true);
  AudioSource& once = Source();
  loop.Play();
  once.Play();
  runningEngine.SetPaused(true);
  RunSeconds(1);
  // A full second has gone by, twice the length of the tone, but the pause stopped its time too.
  EXPECT_TRUE(once.IsPlaying());
  EXPECT_THAT(Recording().Samples, testing::IsEmpty());

  runningEngine.SetPaused(false);
  // By now the single tone is over, so what is heard comes from the loop.
  RunSeconds(2);
  EXPECT_GT(Listen().Level(), 0.1f);
  loop.Object().Destroy();
  EXPECT_TRUE(Listen().IsSilent());
}

TEST_F(AudioTest, ADelayedSoundIsHeardOnlyAfterItsDelayAndAgainAfterBeingUnloaded) {
  Audio::Get().StartRecording();
  AudioSource& source = Source();
  for (int round = 0; round < 2; ++round) {
    source.Play(0.3f);
    // Listening takes about 0.27 s at 60 frames a second, just less than the delay; the second
    // time falls into the tone.
    EXPECT_TRUE(Listen().IsSilent());
    EXPECT_GT(Listen().Level(), 0.1f);
    source.Stop();
    // Makes the next round start from a clip that has to be loaded again.
    Audio::Get().Unload(*source.Clip);
  }
}

TEST_F(AudioTest, ParametersAndSnapshotsAddUpInDecibels) {
  Audio::Get().StartRecording();
  Source(true).Play();
  // Later levels are compared with this one, so the test does not depend on the absolute loudness.
  const float full = Listen().Level();
  auto& mixer = LoadAsset<AudioMixer>("Desk");
  mixer.SetParameter("EffectsVolume", -6);
  // -6 dB is a factor of about 0.5.
  EXPECT_NEAR(Listen().Level() / full, 0.5f, 0.01f);

  LoadAsset<AudioMixerSnapshot>("Desk/Hushed").TransitionTo(1);
  RunSeconds(0.5f);
  EXPECT_NEAR(LoadAsset<AudioMixerGroup>("Desk/Effects").Gain(), 0.158f, 0.005f);  // -6 dB and half of -20 dB
  // Other has no parameter and the snapshot does not mention it, so it stays at full gain.
  EXPECT_EQ(LoadAsset<AudioMixerGroup>("Desk/Other").Gain(), 1);

  // The parameter alone must silence the group, even though the snapshot goes back to adding
  // nothing.
  mixer.SetParameter("EffectsVolume", AudioMixer::SilentDecibels);
  LoadAsset<AudioMixerSnapshot>("Desk/Plain").TransitionTo(0);
  EXPECT_TRUE(Listen().IsSilent());
}

TEST_F(AudioTest, APositionedSourceIsHeardOnItsSideOfTheListener) {
  Audio::Get().StartRecording();
  // Turned by 90 degrees the listener looks along x, so the source at (30, 0, 10) lies ahead of it
  // and somewhat to the left.
  Build(R"({"Rotation": [0, 90, 0], "Components": {"AudioListener": {}}})");
  AudioSource& source = Source(true);
  source.Object().SetPosition({30, 0, 10});
  source.Play();
  const Recording middle = Listen();
  // Until IsPositioned is set, the place of the source must make no difference.
  EXPECT_NEAR(middle.Level(Recording::Left), middle.Level(Recording::Right), 0.01f);

  source.IsPositioned = true;
  const Recording left = Listen();
  EXPECT_GT(left.Level(Recording::Left), 1.3f * left.Level(Recording::Right));
  EXPECT_GT(left.Level(Recording::Left), middle.Level());
}

TEST_F(AudioTest, ASpreadListenerHearsTheSidesOfANarrowViewFurtherApart) {
  Audio::Get().StartRecording();
  auto& listener = Build(R"({"Components": {"AudioListener": {}}})").GetComponent<AudioListener>();
  AudioSource& source = Source(true);
  source.IsPositioned = true;
  source.Object().SetPosition({-1, 0, 10});  // Six degrees to the left.
  source.Play();
  const auto leftOverRight = [this] {
    const Recording heard = Listen();
    return heard.Level(Recording::Left) / heard.Level(Recording::Right);
  };
  const float plain = leftOverRight();
  // Makes sure there is a difference to widen; a ratio of 1 would stay 1 when squared below.
  EXPECT_GT(plain, 1.01f);
  listener.Spread = 3;
  EXPECT_GT(leftOverRight(), plain * plain);  // More than twice as many decibels apart.
}

TEST_F(AudioTest, AStoppedSourceDiesAwayOverItsFadeButStopsPlayingAtOnce) {
  Audio::Get().StartRecording();
  AudioSource& source = Source(true);
  source.Play();
  const float full = Listen().Level();
  for (float fade : {0.0f, 0.6f}) {
    source.StopFadeSeconds = fade;
    source.Play();
    RunFrames(4);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying()) << fade;
    // Skips the first 0.1 s and records the next. With a fade of 0.6 s the gain then falls from
    // about 0.83 to 0.67, which lies within the limits below; without a fade nothing may be left.
    RunSeconds(0.1f);
    Audio::Get().TakeRecording();
    RunSeconds(0.1f);
    const Recording fading;
    // 0.7 s after the stop even the long fade is over, so the last recording must be silent in
    // both rounds.
    RunSeconds(0.5f);
    Audio::Get().TakeRecording();
    RunSeconds(0.2f);
    if (fade > 0) {
      EXPECT_THAT(fading.Level() / full, testing::AllOf(testing::Gt(0.6f), testing::Lt(0.95f)));
    } else {
      EXPECT_TRUE(fading.IsSilent());
    }
    EXPECT_TRUE(Recording().IsSilent()) << fade;
  }
}

TEST_F(AudioTest, ACrowdDoesNotClipAndGivesWayToAnImportantSound) {
  Audio::Get().StartRecording();
  std::vector<AudioSource*> crowd;
  // Three times as many loops as can be heard at once. Their sum must stay within full scale.
  for (int i = 0; i < 3 * Audio::MaxHeardSources; ++i) crowd.emplace_back(&Source(true))->Play();
  RunSeconds(0.3f);
  EXPECT_THAT(Recording().Peak(), testing::AllOf(testing::Gt(0.5f), testing::Le(1.0001f)));

  // The crowd goes on playing without a sound, so whatever is heard now can only be the late
  // source.
  for (AudioSource* source : crowd) source->Volume = 0;
  AudioSource& late = Source();
  late.Play();
  EXPECT_TRUE(Listen().IsSilent());
  late.Priority = 80;
  // Played again with its new priority, the source must get a place that the crowd held.
  late.Play();
  EXPECT_FALSE(Listen().IsSilent());
}

TEST_F(AudioTest, AClipPlayedFromItsFileSoundsAsItDoesReadWhole) {
  folder.Write("sounds/Long.wav", LongSweep(1.3));
  const auto clip = AudioClip::LoadAsset("Long");
  struct Case {
    double Offset;
    float Pitch;
    bool IsLooped;
    /// Frames of 1/60 s, and after how many looping is switched on or off, when it is.
    int Frames, SwitchedAfter = 0;
  };
  // Across two wraps; from a whole frame, faster, to the end; a loop switched off with its start queued
  // again, and one switched on with its end queued.
  for (const Case& each : {Case{0.41234, 1, true, 170}, Case{0.5, 1.25f, false, 60},
                           Case{0.41234, 0.8f, true, 90, 40}, Case{0.91234, 1, false, 90, 10}}) {
    const auto play = [&](bool isStreamed) {
      auto output =
          AudioOutput::Open(AudioOutput::Target::Memory, isStreamed ? 1 : AudioOutput::StreamedClipSeconds);
      AudioOutput::VoiceSettings settings{.Gain = 0.8f, .Pitch = each.Pitch, .IsLooped = each.IsLooped};
      const auto voice = output->Start(*clip, each.Offset, settings);
      for (int frame = 1; frame <= each.Frames; ++frame) {
        output->Advance(1 / 60.0f);
        // Flips looping on the chosen frame only. Frames count from 1, so a SwitchedAfter of 0
        // never matches.
        settings.IsLooped ^= frame == each.SwitchedAfter;
        output->Adjust(*voice, settings);
      }
      // Gives the voice up once it has ended. A clip without looping is over by now, so the next
      // Start gets the same voice back; a loop still holds it.
      output->LetRingOut(*voice);
      output->Advance(1 / 60.0f);
      // An ended voice is taken again at once.
      EXPECT_EQ(output->Start(*clip, 0, {}) == voice, !settings.IsLooped) << each.Offset;
      return Recording{.Samples = output->TakeRecording()};
    };
    const Recording whole = play(false);
    // Without this, two silent recordings would count as equal.
    EXPECT_GT(whole.Level(), 0.05f) << each.Offset;
    // The samples have to match exactly, so a gap or a repeated piece where streamed parts join
    // would show.
    EXPECT_EQ(play(true).Samples, whole.Samples) << each.Offset;
  }
}

TEST_F(AudioTest, AClipPlayedFromItsFilePlaysOnAfterAHitchLetItRunDry) {
  // The last argument of 0 keeps a driver that the environment already names.
  setenv("ALSOFT_DRIVERS", "null", 0);  // An output to nowhere, at a device's pace.
  folder.Write("sounds/Long.wav", LongSweep(3));
  const auto clip = AudioClip::LoadAsset("Long");
  auto output = AudioOutput::Open(AudioOutput::Target::Device, 1);
  if (!output) GTEST_SKIP() << "There is no sound device";
  // A gain of 0, since the output may be a real device.
  const auto voice = output->Start(*clip, 0, {.Gain = 0});
  std::this_thread::sleep_for(std::chrono::milliseconds(1300));  // Longer than what it holds ahead.
  output->Advance(1.3f);
  output->LetRingOut(*voice);
  output->Advance(0);
  // Getting another voice shows that the first is still playing: running dry must not be taken for
  // the end of the 3 s clip.
  EXPECT_NE(output->Start(*clip, 0, {.Gain = 0}), voice);
}

TEST_F(AudioTest, AFileCutShortWhileItPlaysIsNamed) {
  folder.Write("sounds/Long.wav", LongSweep(3));
  const auto clip = AudioClip::LoadAsset("Long");
  auto output = AudioOutput::Open(AudioOutput::Target::Memory, 1);
  output->Start(*clip, 0, {});
  // The clip was opened with its full length of 3 s, but the file now ends after about 1.1 s. The
  // 120 frames below cover 2 s and so are sure to reach the cut.
  folder.Write("sounds/Long.wav", LongSweep(3).substr(0, 100000));
  EXPECT_THROW_WITH(for (int frame = 0; frame < 120; ++frame) output->Advance(1 / 60.0f),
                    "Long.wav: cut short");
}

TEST_F(AudioTest, BrokenAssetsAreNamed) {
  // The header still announces 44100 bytes of data, far more than the file now has.
  folder.Write("sounds/Short.wav", HalfSecondTone().substr(0, 1000));
  folder.Write("sounds/Text.wav", std::string(100, 'x'));
  // The snapshot names Iu, while the only group is Ui.
  folder.Write("Resources/Typo.json", R"({"groups": {"Ui": {}}, "snapshots": {"Menu": {"Iu": -3}}})");
  EXPECT_THROW_WITH(LoadAsset<AudioClip>("Short"), "Short.wav: cut short");
  EXPECT_THROW_WITH(LoadAsset<AudioClip>("Text"), "Text.wav: not a plain");
  EXPECT_THROW_WITH(LoadAsset<AudioMixer>("Typo"), "Typo.json:1: there is no group Iu");
  EXPECT_THROW_WITH(Build(R"({"Components": {"AudioSource": {"Group": "Desk/Efects"}}})"),
                    ":1: the mixer has no Desk/Efects");
}

}  // namespace
}  // namespace engine
