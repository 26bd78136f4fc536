/*
 * Runs particle effects and a trail through simulated frames and checks how many particles live,
 * when effects end and what is left on the screen. BuildEffect wraps the given fields in a scene
 * object, and the tests then move time on with RunSeconds or RunFrames before they look.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/base/Clock.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleEffectTest : public EngineTest {
 protected:
  ParticleEffect& BuildEffect(std::string_view fields) {
    return Build(fmt::format(R"({{"Components": {{"ParticleEffect": {{{}}}}}}})", fields))
        .GetComponent<ParticleEffect>();
  }
};

TEST_F(ParticleEffectTest, CountsDoNotDependOnTheFrameRate) {
  for (float frameRate : {4.0f, 60.0f}) {
    platform.Settings.FrameRate = frameRate;
    // After 2.25 seconds the single effect has its burst of 5 and one second at 10, which makes
    // 15, and the looping one twice that. The lifetime of 9 keeps any from dying before the count.
    // At 4 frames a second the first wait is a single frame, still short of the delay.
    constexpr auto emitters = R"("Emitters": [{"Delay": 0.3, "Burst": 5, "Rate": 10, "Lifetime": 9}])";
    ParticleEffect& once = BuildEffect(emitters);
    ParticleEffect& looping = BuildEffect(fmt::format(R"("Loops": true, {})", emitters));
    RunSeconds(0.25f);
    EXPECT_EQ(once.ParticleCount(), 0);
    RunSeconds(2);
    EXPECT_EQ(once.ParticleCount(), 15);
    EXPECT_EQ(looping.ParticleCount(), 30);
  }
}

TEST_F(ParticleEffectTest, APooledEffectStartsAfreshAndEnds) {
  ParticleEffect& effect = BuildEffect(R"("Emitters": [{"Burst": 3, "Lifetime": 0.5}])");
  RunSeconds(0.4f);
  // At 0.4 the old particles have 0.1 left to live, so without a fresh start the count would be 6.
  effect.Object().SetActive(false);
  effect.Object().SetActive(true);
  RunFrames(1);
  EXPECT_EQ(effect.ParticleCount(), 3);
  RunSeconds(0.6f);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, OnlyACanvasEffectGoesOnWhileGameTimeStands) {
  Clock::Get().TimeScale = 0;
  ParticleEffect& world = BuildEffect(R"("Emitters": [{"Burst": 1}])");
  ParticleEffect& canvas = BuildEffect(R"("Queue": "InCanvas", "Emitters": [{"Burst": 1}])");
  RunSeconds(2);
  EXPECT_TRUE(world.IsPlaying());
  EXPECT_FALSE(canvas.IsPlaying());
}

TEST_F(ParticleEffectTest, EveryEffectOfTheGameEmitsWithoutUsingTheGamesRandomNumbers) {
  // A copy of the stream, taken before the effects run. Both give the same next number only if
  // nothing drew from the original meanwhile.
  RandomStream untouched = Random();
  const std::vector<std::string> names = Assets::Get().List("Resources/Effects", ".json");
  ASSERT_THAT(names, testing::Contains("HitSparks"));
  for (const std::string& name : names) {
    if (name.starts_with("Pooled/")) continue;  // These only add the game's components.
    auto& effect = LoadAsset<Template>("Effects/" + name).Instantiate(nullptr).GetComponent<ParticleEffect>();
    RunFrames(3);
    EXPECT_GT(effect.ParticleCount(), 0) << name;
  }
  EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ParticleEffectTest, ATrailFollowsItsObjectAndFades) {
  platform.Settings.ScreenSize = {100, 100};
  Build(R"({"Position": [0, 0, -10], "Components": {"Camera": {"IsOrthographic": true}}})");
  SceneObject& comet = Build(R"({"Components": {"Trail": {"StartWidth": 1, "Time": 0.5}}})");
  // The comet passes the middle of the view halfway, so the pixel read there belongs to its trail.
  // The later wait of 0.6 outlasts the trail's 0.5.
  for (int step = -4; step <= 4; ++step) {
    comet.SetPosition({step, 0, 0});
    RunFrames(1);
  }
  EXPECT_GT(Renderer::Get().Capture().At(50, 50).r, 128);
  RunSeconds(0.6f);
  EXPECT_EQ(Renderer::Get().Capture().At(50, 50).r, 0);
}

}  // namespace
}  // namespace engine
