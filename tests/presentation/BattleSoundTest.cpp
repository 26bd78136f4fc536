/*
 * Records what the game's audio puts out during real play and judges it by level, peak and side.
 * The fixture starts the recording once the game has settled; `Listen` cuts out a stretch of it
 * and `Fight` plays a battle to its end. A `Recording` covers the sound since the last
 * `TakeRecording`, so each test has to clear the earlier sound before it measures.
 */
#include "battle/camera/MainCamera.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "flow/modes/GameController.h"
#include "presentation/music/AmbientService.h"
#include "presentation/music/MusicService.h"
#include "presentation/sound/SoundService.h"
#include "presentation/sound/SoundsSource.h"
#include "support/GameTest.h"
#include "support/Recording.h"

namespace game {
namespace {

class BattleSoundLongTest : public GameTest {
 protected:
  void SetUp() override {
    platform.Settings.FrameRate = 30;
    Start();
    RunSeconds(2);
    Audio::Get().StartRecording();
  }

  /// What the next seconds sound like, once the effect of a switch has settled.
  Recording Listen(float seconds) {
    // Half a second passes and is thrown away, so the result holds just the `seconds` that follow.
    RunSeconds(0.5f);
    Audio::Get().TakeRecording();
    RunSeconds(seconds);
    return {};
  }

  /// Buys units until the battle is over.
  void Fight(const std::function<void()>& meanwhile = [] {}) {
    // Gives the tap on the start button time to take effect. Were the state not yet `Battle`, the
    // loop would be over at once.
    RunSeconds(1);
    while (Runtime().GameplayState == GameplayState::Battle) {
      // With a second to spend, `TryTap` runs frames whether or not it finds the button, and that
      // is what moves the battle on.
      player.TryTap(Target::Object("BuyType1"), 1);
      meanwhile();
    }
    RunUntil([] { return Runtime().GameplayState == GameplayState::Base; });
  }

  static SoundService& Sounds() { return Shared<SoundService>::Get(); }
  static MusicService& Music() { return Shared<MusicService>::Get(); }
};

TEST_F(BattleSoundLongTest, ACrowdedBattleIsLoudAndNeverClips) {
  const float ambience = Listen(3).Level();
  EXPECT_GT(ambience, 0.001f);

  player.Tap(Target::Object("StartBattleButton"));
  RunSeconds(1);
  Runtime().ChangeResourceValue(ResourceType::Food, 200);
  bool hasHeardBlow = false;
  Fight([&] {
    // Looked at after each attempt to buy; one emitter caught playing at any of these moments is
    // enough.
    for (int unit : *Filter<SoundsSource>()) {
      hasHeardBlow |= GetComponent<SoundsSource>(unit).SoundChannels.at(0).Emitter->IsPlaying();
    }
  });
  EXPECT_TRUE(hasHeardBlow);
  RunSeconds(3);
  const Recording battle;
  EXPECT_GT(battle.Level(), 2 * ambience);
  EXPECT_LT(battle.Peak(), 1);
}

TEST_F(BattleSoundLongTest, TheMusicLastsAsLongAsTheBattle) {
  Sounds().TurnOff();
  // The sound switch silences the ambience as well, so whatever is heard from here on is music.
  EXPECT_TRUE(Listen(2).IsSilent());
  player.Tap(Target::Object("StartBattleButton"));
  RunUntil([] { return Music().Object().GetComponent<AudioSource>().IsPlaying(); });
  const float music = Listen(4).Level();
  EXPECT_GT(music, 0.02f);
  Fight();
  // It dies away over more than half a second rather than stopping dead.
  RunSeconds(0.2f);
  // The stretch measured runs from 0.2 to 0.5 s after the return to the base. The silence is
  // measured from 1.5 s on: 0.5 s here and 0.5 s in `Listen` have passed by then.
  Audio::Get().TakeRecording();
  RunSeconds(0.3f);
  EXPECT_GT(Recording().Level(), 0.3f * music);
  RunSeconds(0.5f);
  EXPECT_TRUE(Listen(2).IsSilent());
}

TEST_F(BattleSoundLongTest, TheDungeonHasMusicAndNoAmbience) {
  const auto enter = [this](GameMode mode) {
    Shared<GameController>::Get().ChangeGameMode(mode, TransitionMode::WithFade);
    AwaitGameMode();
  };
  Sounds().TurnOff();
  Runtime().CurrentDungeonType = DungeonType::Undead;
  Runtime().SetCurrentDungeonDifficulty(DungeonDifficulty::First);
  enter(GameMode::DungeonUndeadGameplay);
  EXPECT_GT(Listen(4).Level(), 0.01f);
  // Sounds are switched off, so a recording could not tell whether the ambience plays; its source
  // is asked instead.
  EXPECT_FALSE(Shared<AmbientService>::Get().Object().GetComponent<AudioSource>().IsPlaying());

  enter(GameMode::MainGameplay);
  EXPECT_TRUE(Listen(2).IsSilent());
}

TEST_F(BattleSoundLongTest, ABlowAtAnEdgeOfTheFieldIsHeardOnItsSide) {
  Music().TurnOff();
  // The ambience is muted at the mixer, because switching the sounds off would silence the blow
  // too.
  LoadAsset<AudioMixer>("Audio/Mixer").SetParameter("AmbientVolume", AudioMixer::SilentDecibels);
  auto& blow = SceneObject::Create("Blow").AddComponent<AudioSource>();
  blow.Clip = &LoadAsset<AudioClip>("melee/HummerHit1");
  blow.Group = &LoadAsset<AudioMixerGroup>("Audio/Mixer/Sounds");
  // Looped, so that it still sounds while both sides are measured.
  blow.IsPositioned = blow.IsLooped = true;
  blow.Play();
  const Vec2 screen(player.Device.ScreenSize());
  for (const Recording::Side side : {Recording::Left, Recording::Right}) {
    const CameraRay ray = MainCamera().ScreenToRay({side == Recording::Left ? 0 : screen.x, screen.y / 2});
    // Follows the ray to the ground at height 0. From a height of 10 with a direction of -0.5, the
    // quotient is -20, and 10 - (-0.5)(-20) = 0.
    blow.Object().SetPosition(ray.Origin - ray.Direction * (ray.Origin.y / ray.Direction.y));
    const Recording heard = Listen(1);
    const float near = heard.Level(side),
                far = heard.Level(side == Recording::Left ? Recording::Right : Recording::Left);
    // 3 decibels mean that the near side has about 1.41 times the level of the far one.
    EXPECT_GT(20 * std::log10(near / far), 3) << side;
  }
}

TEST_F(BattleSoundLongTest, TheTwoSwitchesTogetherSilenceEverything) {
  Music().TurnOff();
  player.Tap(Target::Object("StartBattleButton"));
  EXPECT_FALSE(Listen(2).IsSilent());
  Sounds().TurnOff();
  // Lets the switch settle and clears the recording, so that the check below covers the whole
  // fight.
  Listen(0);
  Fight();
  EXPECT_TRUE(Recording().IsSilent());
}

}  // namespace
}  // namespace game
