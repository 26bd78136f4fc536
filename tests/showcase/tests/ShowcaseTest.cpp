/*
 * Plays the showcase headless with a scripted finger and keeps what the run left behind: the
 * crowd's positions, the picture and the draw calls. One test compares whole runs by seed, the
 * other checks the crowd's spacing and its cost in draw calls.
 */
#include "showcase/Showcase.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Outcome {
  std::vector<Vec3> Crowd;
  Bitmap Picture;
  int DrawCalls = 0;
};

/// Plays two seconds on an engine of its own, in which a finger flings the list.
Outcome Play(std::uint64_t seed) {
  // Declared first and so destroyed last, after the engine and the platform that use it.
  const TemporaryFolder folder;
  HeadlessPlatform platform({.DataFolder = folder.Path, .Seed = seed});
  Engine runningEngine(platform, {FolderBesideProgram("test-assets"), FolderBesideProgram("assets")});
  LoadShowcase();
  for (int frame = 0; frame < 135; ++frame) {
    const Vec2 finger(270, 20 + 8 * frame);
    // The finger goes down at y = 60 and lifts at frame 20 at y = 180, still moving.
    if (frame == 5) platform.Press(finger);
    frame == 20 ? platform.Release(finger) : platform.Move(finger);
    runningEngine.RunFrame();
  }

  Outcome outcome{.Picture = Renderer::Get().Capture(), .DrawCalls = Renderer::Get().DrawCallCount()};
  for (const auto& member : Scenes::Get().FindObject("Crowd")->Children()) {
    outcome.Crowd.push_back(member->Position());
  }
  return outcome;
}

TEST(ShowcaseLongTest, TheSameSeedGivesTheSameRun) {
  const Outcome first = Play(7);
  const Outcome again = Play(7);
  EXPECT_TRUE(first.Crowd == again.Crowd);
  EXPECT_TRUE(first.Picture.Pixels == again.Picture.Pixels);
  EXPECT_FALSE(first.Picture.Pixels == Play(8).Picture.Pixels);
}

TEST(ShowcaseLongTest, TheCrowdPacksWithoutOverlapAndCostsACallAMember) {
  const Outcome outcome = Play(7);
  ASSERT_EQ(outcome.Crowd.size(), 40);
  for (const Vec3& member : outcome.Crowd) {
    float nearest = 100;
    for (const Vec3& other : outcome.Crowd) {
      // Compares addresses, not positions, so two members on the same spot still give a distance
      // of 0 and fail.
      if (&other != &member) nearest = std::min(nearest, glm::distance(member, other));
    }
    EXPECT_NEAR(nearest, 1.1f, 0.2f);
  }
  EXPECT_THAT(outcome.DrawCalls, testing::AllOf(testing::Gt(40), testing::Lt(60)));
}

}  // namespace
}  // namespace engine
