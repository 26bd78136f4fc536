#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/platform/HeadlessPlatform.h"
#include "flow/startup/Application.h"
#include "playtest/driver/Target.h"

namespace playtest {

/// A step that could not be done.
class StepFailure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A player's hands and eyes on the real game, which runs off screen on a virtual clock. It acts only through
/// touches. Places are the engine's screen pixels, from the bottom-left corner.
class Playtest {
 public:
  /// The seconds after which waiting for something is given up.
  static constexpr float Patience = 60;

  /// Files in `overridingAssets` take the place of the game's.
  explicit Playtest(engine::HeadlessSettings settings,
                    std::vector<std::filesystem::path> overridingAssets = {})
      : Device(std::move(settings)), overridingAssets(std::move(overridingAssets)) {}

  /// Starts the game. One that is still running ends first, as in a power cut.
  void Launch();
  /// Closes the game as a player does, so that it saves.
  void Quit();

  /// The seconds played so far, over all starts.
  double Elapsed() const { return elapsed; }
  void RunFrames(int count);
  void Wait(float seconds);
  /// False when the time ran out first.
  bool WaitUntil(const std::function<bool()>& isDone, float seconds = Patience);

  /// The target, if it is in plain sight right now.
  std::optional<engine::UiSighting> See(const Target& target) const;
  engine::UiSighting WaitFor(const Target& target);

  void Tap(engine::Vec2 pixel) { Hold(pixel, 0); }
  void Hold(engine::Vec2 pixel, float seconds);
  void Drag(engine::Vec2 from, engine::Vec2 to);

  /// Wait until the target stands still where a finger can press it, scrolling it into view if need be.
  void Tap(const Target& target) { Hold(target, 0); }
  void Hold(const Target& target, float seconds);
  /// Taps the target if it can be pressed within that time.
  bool TryTap(const Target& target, float seconds = 0);

  /// Down for one frame.
  void PressKey(engine::KeyCode key);

  /// Where the tutorial's finger points on the screen, if it shows.
  std::optional<engine::Vec2> SeeFinger() const;
  /// Taps the guide's line or what the finger points at, if either shows. False when no lesson is under way.
  bool FollowTutorial();

  void SaveScreenshot(const std::filesystem::path& pngFile) const;
  void MoveClock(double hours);
  void PauseAndResume();

  engine::HeadlessPlatform Device;
  /// What `Launch` starts.
  game::Edition Edition;
  std::optional<game::Application> Game;

 private:
  std::optional<engine::UiSighting> FindBest(const Target& target,
                                             bool (*isEligible)(const engine::UiSighting&)) const;
  std::optional<engine::Vec2> Reach(const Target& target, float seconds);
  void ScrollTowards(const engine::UiSighting& hidden);

  std::vector<std::filesystem::path> overridingAssets;
  double elapsed = 0;
};

}  // namespace playtest
