/*
 * Wears at the running game with random touches from a seeded stream. Each round looks up anew
 * what can be pressed, rolls a gesture and a place, plays it through `Playtest` and rests a
 * moment. Time is the virtual clock's, so a run lasts a number of played seconds.
 */
#include "playtest/driver/Monkey.h"

#include "engine/base/Random.h"
#include "playtest/driver/Playtest.h"

namespace playtest {

using namespace engine;

namespace {

std::vector<Vec2> PressablePoints() {
  std::vector<Vec2> points;
  for (const UiSighting& sighting : InspectUi()) {
    if (!sighting.IsLabel && sighting.TouchPoint) points.push_back(*sighting.TouchPoint);
  }
  return points;
}

/// Two fingers that come down and lift in the same frames.
void TapBoth(Playtest& game, Vec2 first, Vec2 second) {
  game.Device.Press(first, 0);
  game.Device.Press(second, 1);
  game.RunFrames(1);
  game.Device.Release(first, 0);
  game.Device.Release(second, 1);
  game.RunFrames(1);
}

}  // namespace

void RunMonkey(Playtest& game, float seconds) {
  // The same seed at the same moment repeats a run, and a later run in one session gets another
  // seed. Seed 2 at 1.5 s gives 2,000,006 + 1,500 = 2,001,506.
  RandomStream random(game.Device.Settings.Seed * 1'000'003 +
                      static_cast<std::uint64_t>(game.Elapsed() * 1000));
  double lastOpening = game.Elapsed();
  for (const double end = game.Elapsed() + seconds; game.Elapsed() < end;) {
    const std::vector<Vec2> buttons = PressablePoints();
    if (!buttons.empty()) lastOpening = game.Elapsed();
    if (game.Elapsed() - lastOpening > Playtest::Patience)
      throw StepFailure("nothing can be pressed any more");

    const auto anywhere = [&] {
      return Vec2{random.Value(), random.Value()} * Vec2(game.Device.ScreenSize());
    };
    const auto anyButton = [&] {
      return buttons.empty() ? anywhere() : buttons[random.Range(0, static_cast<int>(buttons.size()))];
    };
    const int roll = random.Range(0, 100);
    // One roll picks both place and gesture. Below 75 it aims at a button if there is one, so
    // holds and double taps start on buttons, while drags, from 90 up, start anywhere.
    const Vec2 point = roll < 75 ? anyButton() : anywhere();
    if (roll < 6) {
      game.Hold(point, random.Range(0.2f, 1.5f));
    } else if (roll < 12) {
      TapBoth(game, point, anyButton());
    } else if (roll < 22) {
      game.Tap(point);
      game.Tap(point);
    } else if (roll < 90) {
      game.Tap(point);
    } else {
      game.Drag(point, anywhere());
    }
    game.Wait(random.Range(0.0f, 0.35f));
  }
}

}  // namespace playtest
