#include "engine/audio/AudioSource.h"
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
    RunSeconds(0.5f);
    Audio::Get().TakeRecording();
    RunSeconds(seconds);
    return {};
  }

  /// Buys units until the battle is over.
  void Fight(const std::function<void()>& meanwhile = [] {}) {
    RunSeconds(1);
    while (Runtime().GameplayState == GameplayState::Battle) {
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
  EXPECT_TRUE(Listen(2).IsSilent());
  player.Tap(Target::Object("StartBattleButton"));
  RunUntil([] { return Music().Object().GetComponent<AudioSource>().IsPlaying(); });
  EXPECT_GT(Listen(4).Level(), 0.02f);
  Fight();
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
  EXPECT_GT(Listen(4).Level(), 0.02f);
  EXPECT_FALSE(Shared<AmbientService>::Get().Object().GetComponent<AudioSource>().IsPlaying());

  enter(GameMode::MainGameplay);
  EXPECT_TRUE(Listen(2).IsSilent());
}

TEST_F(BattleSoundLongTest, TheTwoSwitchesTogetherSilenceEverything) {
  Music().TurnOff();
  player.Tap(Target::Object("StartBattleButton"));
  EXPECT_FALSE(Listen(2).IsSilent());
  Sounds().TurnOff();
  Listen(0);
  Fight();
  EXPECT_TRUE(Recording().IsSilent());
}

}  // namespace
}  // namespace game
