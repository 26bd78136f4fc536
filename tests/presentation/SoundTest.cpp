/*
 * Checks which sounds get a channel, at what pitch and for how long, and measures the shipped
 * sounds and music. The fixture loads a small sound table and gives a unit two audio sources;
 * requests go through SoundHelper and take effect when a frame runs SoundSystem, after which the
 * tests read the unit's channels. Interface sounds and music are checked on the audio sources of
 * the shared services instead.
 */
#include "core/lifecycle/Lifecycle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "presentation/music/MusicService.h"
#include "presentation/sound/AudioData.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/sound/SoundService.h"
#include "presentation/sound/SoundSystem.h"
#include "support/Loudness.h"
#include "support/Recording.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class SoundTest : public WorldTest {
 protected:
  using enum SoundId;

  SoundTest() {
    // The rows differ in the one rule they exercise: a pitch combo, a cooldown, a loop with a
    // pitch step, and a higher priority.
    folder.Write("Resources/TestAudio.json", R"({"SoundsLookup": {"Sounds": [
      {"Id": "AxeHit", "ClipVariants": ["music/Battle"], "PitchCombo": [1, 1.5, 2], "MaxPitchComboDelay": 0.5},
      {"Id": "PickHit", "ClipVariants": ["music/Battle"], "Cooldown": 1, "IsIgnoringSelfChannel": true},
      {"Id": "ChainsawLong", "ClipVariants": ["music/Battle"], "IsLooped": true, "PitchStep": 0.25},
      {"Id": "Goal", "ClipVariants": ["music/Battle"], "Priority": "Important"}]}})");
    LoadShared<AudioData>("TestAudio");
    // Members are initialized before the constructor body runs, so the services object already
    // exists here.
    Shared<SoundService>::Set(services.FindInChildren<SoundService>());
    StartSystems<SoundSystem>();
    unit = Pack(Place(R"({"Components": {
      "HybridEntity": {}, "SoundsSourceProvider": {}, "AudioSource#1": {}, "AudioSource#2": {}}})"));
  }

  // Needs a living unit that still has its SoundsSource; after the unit is disposed of this must
  // not be called.
  std::vector<SoundChannel>& Channels() { return FindComponent<SoundsSource>(unit)->SoundChannels; }
  /// What the unit's channels hold once the sounds have been asked for.
  std::vector<SoundId> Play(std::initializer_list<SoundId> sounds) {
    // A frame after each sound keeps the requests in order, one at a time. With an empty list no
    // frame runs and the channels are just read.
    for (SoundId sound : sounds) {
      SoundHelper::PlaySound(sound, unit);
      RunFrames(1);
    }
    return {Channels()[0].SoundId, Channels()[1].SoundId};
  }

  SceneObject& services = Build(R"({"Extends": "Audio/Services"})");
  PackedEntity unit;
};

TEST_F(SoundTest, EverySoundIdHasARowInTheGamesTable) {
  const AudioData& data = LoadShared<AudioData>("Data/AudioData");
  for (SoundId id : EnumValues<SoundId>()) {
    // None is what an idle channel holds, so it needs no row.
    if (id == None) continue;
    EXPECT_NO_THROW(data.SoundsLookup[id]) << ToString(id);
  }
}

TEST_F(SoundTest, NoShortInterfaceSoundIsLostAmongTheEffects) {
  Audio::Get().StartRecording();
  const AudioData& data = LoadShared<AudioData>("Data/AudioData");
  auto& channel = services.FindInChildren<SoundService>()->Object().GetComponent<AudioSource>();
  // Remembered because the loop below overwrites the channel's group for every sound.
  const AudioMixerGroup* interface = channel.Group;
  struct Heard {
    std::string Name;
    bool IsShortInterfaceSound;
    double Loudness;
  };
  std::vector<Heard> rows;
  for (const Sound& sound : data.SoundsLookup.Sounds) {
    // Only a unit's sounds have cooldowns, and they are heard among the sounds of the field.
    const bool isInterface = sound.Cooldown == 0;
    channel.Group = isInterface ? interface : &LoadAsset<AudioMixerGroup>("Audio/Mixer/Sounds");
    double longest = 0;
    // A row may list several clip variants, so the sound is played four times and the longest clip
    // heard decides whether it counts as short.
    for (int i = 0; i < 4; ++i) {
      Shared<SoundService>::Get().PlaySound(channel, sound);
      longest = std::max(longest, channel.Clip->Length());
      // Leaves a gap after the clip and at least 0.6 seconds per play: a clip of 0.3 seconds waits
      // 0.6, one of 1 second waits 1.2.
      RunSeconds(std::max(0.6f, static_cast<float>(channel.Clip->Length()) + 0.2f));
    }
    rows.push_back({sound.Name(), isInterface && longest < 0.5, Loudness::Integrated(Recording().Samples)});
  }
  std::vector<double> levels;
  for (const Heard& row : rows) levels.push_back(row.Loudness);
  // Puts just the middle value in its place, which is all the median needs. With an even count it
  // is the upper of the two middle ones: index 5 of 10.
  std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
  const double median = levels[levels.size() / 2];
  for (const Heard& row : rows) {
    if (row.IsShortInterfaceSound) {
      EXPECT_GT(row.Loudness, median - 3) << row.Name;
    }
  }
}

TEST_F(SoundTest, EveryAmbientLoopRunsOnForMoreThanTwoMinutes) {
  for (const MusicTrack& track : LoadShared<AudioData>("Data/AudioData").AmbientPlaylist.MusicTracks) {
    EXPECT_GT(LoadAsset<AudioClip>(AssetPath::ConvertToResourcesPath(track.AssetPath)).Length(), 120)
        << track.AssetPath;
  }
}

TEST_F(SoundTest, OnlyAMoreImportantSoundTakesABusyChannel) {
  // None takes no channel, and the repeated AxeHit stays on the channel it already has. The three
  // checks share one unit, so each starts from the channels the last one left.
  EXPECT_THAT(Play({None, AxeHit, AxeHit}), ElementsAre(AxeHit, None));
  // PickHit takes the free channel, then ChainsawLong finds both busy and is dropped. Goal is
  // marked Important and so displaces the first.
  EXPECT_THAT(Play({PickHit, ChainsawLong}), ElementsAre(AxeHit, PickHit));
  EXPECT_THAT(Play({Goal}), ElementsAre(Goal, PickHit));
}

TEST_F(SoundTest, ACooldownDropsRepeats) {
  EXPECT_THAT(Play({PickHit, PickHit}), ElementsAre(PickHit, None));
  // The first PickHit is still playing when its cooldown of 1 second ends. As it ignores its own
  // channel, the next one takes the second channel instead of replacing it.
  RunSeconds(1);
  EXPECT_THAT(Play({PickHit}), ElementsAre(PickHit, PickHit));
}

TEST_F(SoundTest, AComboClimbsHoldsAndStartsOver) {
  std::vector<float> pitches;
  // Pauses of 0.3 stay within the combo's 0.5 and climb 1, 1.5, 2, where the pitch then holds. The
  // pause of 0.6 exceeds the limit and starts again at 1.
  for (float pause : {0.0f, 0.3f, 0.3f, 0.3f, 0.6f}) {
    RunSeconds(pause);
    Play({AxeHit});
    pitches.push_back(Channels()[0].Emitter->Pitch);
  }
  EXPECT_THAT(pitches, ElementsAre(1, 1.5, 2, 2, 1));
}

TEST_F(SoundTest, ALoopRunsUndisturbedUntilItIsStopped) {
  SoundHelper::PlaySound(ChainsawLong, unit, 2);
  RunFrames(1);
  EXPECT_THAT(Play({ChainsawLong}), ElementsAre(ChainsawLong, None));
  // Two steps of 0.25 above 1 give 1.5. The repeat asked for no steps, so an unchanged pitch shows
  // that the running loop was left alone.
  EXPECT_EQ(Channels()[0].Emitter->Pitch, 1.5f);

  Post(StopSoundRequest{unit, ChainsawLong});
  RunFrames(2);
  EXPECT_THAT(Play({}), ElementsAre(None, None));
}

TEST_F(SoundTest, ASourceThatIsLeavingOrGoneIsSilent) {
  Play({AxeHit});
  const auto channels = Channels();
  AddComponent<DestroyRequest>(*Unpack(unit));
  // Asked for after the destroy request: the new sound must not start, and the AxeHit already
  // playing must stop.
  Play({PickHit});
  EXPECT_FALSE(channels[0].Emitter->IsPlaying() || channels[1].Emitter->IsPlaying());

  Dispose(*Unpack(unit));
  // The packed handle now names an entity that is gone. The request must still be used up, or it
  // would stay in the world.
  SoundHelper::PlaySound(AxeHit, unit);
  RunFrames(1);
  EXPECT_EQ(CountOf<PlaySoundRequest>(), 0);
}

TEST_F(SoundTest, UiSoundsFillTheirChannelsAndThenYieldToImportantOnes) {
  const auto channels = Shared<SoundService>::Get().Object().FindAllInChildren<AudioSource>();
  SoundHelper::PlayUiSound(None);
  RunFrames(1);
  EXPECT_FALSE(channels[0]->IsPlaying());

  // Asks for one sound more than there are channels; the extra one must do no harm.
  for (std::size_t i = 0; i <= channels.size(); ++i) SoundHelper::PlayUiSound(AxeHit);
  RunFrames(1);
  EXPECT_TRUE(std::ranges::all_of(channels, &AudioSource::IsPlaying));
  SoundHelper::PlayUiSound(Goal);
  RunFrames(1);
  // Goal took the first channel and set its own priority there, while the second keeps that of
  // AxeHit.
  EXPECT_EQ(channels[0]->Priority, 100);
  EXPECT_EQ(channels[1]->Priority, 128);
}

TEST_F(SoundTest, ATrackStoppedWhileItLoadsStaysStopped) {
  auto& music = *services.FindInChildren<MusicService>();
  const auto& source = music.Object().GetComponent<AudioSource>();
  const MusicPlaylist playlist{
      {{"assets/Resources/music/Battle.wav"}, {"assets/Resources/music/Missing.wav"}}};
  // Loading finishes on a later frame, so the stop arrives first and the finished load must not
  // start the track.
  music.LoadAndPlayTrackFromPlayList(playlist, 0);
  music.StopPlayTrack();
  RunFrames(5);
  EXPECT_FALSE(source.IsPlaying());

  music.LoadAndPlayTrackFromPlayList(playlist, 0);
  // Replaces a load still under way with an index past the two tracks, and music must play all the
  // same.
  music.LoadAndPlayTrackFromPlayList(playlist, 2);
  RunFrames(5);
  EXPECT_TRUE(source.IsPlaying());
  // This track's file cannot be loaded, and the one playing before must not carry on in its place.
  music.LoadAndPlayTrackFromPlayList(playlist, 1);
  RunFrames(5);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace game
