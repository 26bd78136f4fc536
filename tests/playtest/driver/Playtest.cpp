/*
 * Drives the game frame by frame and turns wishes such as "tap this target" into presses at
 * pixels. Targets are looked up afresh in what the UI shows: `FindBest` ranks the sightings,
 * `Reach` waits and scrolls until one holds still, and `Hold` plays the touch. Waiting is counted
 * in played frames through `RunFrames`, so it does not depend on the speed of the machine.
 */
#include "playtest/driver/Playtest.h"

#include <fmt/core.h>

#include "core/entities/Filter.h"
#include "core/entities/HybridEntity.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "flow/save/SaveContents.h"
#include "flow/state/RuntimeData.h"
#include "ui/narrative/pointers/TutorialPointers.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float DragSeconds = 0.25f;
/// Resting before it lifts, a finger leaves a list without momentum.
constexpr float RestSeconds = 0.2f;
/// The pixels a second below which a button is slow enough to be hit.
constexpr float CalmSpeed = 60;

bool IsInPlainSight(const UiSighting& sighting) { return sighting.IsOnScreen && !sighting.IsCovered; }

/// A text that belongs to no button is tapped where it stands.
bool IsTouchable(const UiSighting& sighting) {
  return sighting.Button ? sighting.TouchPoint && !sighting.HiddenBy : IsInPlainSight(sighting);
}

bool IsScrolledAway(const UiSighting& sighting) { return static_cast<bool>(sighting.HiddenBy); }

}  // namespace

void Playtest::Launch() {
  // The old game is destroyed before the new one is built on the same device, and without `Quit`.
  // Its pending events go too, or the new game would receive them.
  Game.reset();
  Device.Events.clear();
  // The folders go into a copy, so that launching again does not insert them a second time.
  game::Edition edition = Edition;
  edition.AssetFolders.insert(edition.AssetFolders.begin(), overridingAssets.begin(), overridingAssets.end());
  Game.emplace(Device, edition);
}

void Playtest::PressKey(KeyCode key) {
  Device.PressKey(key);
  RunFrames(1);
  Device.ReleaseKey(key);
  RunFrames(1);
}

void Playtest::Quit() {
  Game->Quit();
  Game.reset();
}

void Playtest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    Game->RunFrame();
    // The clock advances nowhere else, so a loop that waits on `elapsed` must run frames or it
    // never ends.
    elapsed += 1.0 / Device.Settings.FrameRate;
  }
}

// Rounds to whole frames: at 30 a second, 0.5 s is 15 frames and 0.01 s is none.
void Playtest::Wait(float seconds) { RunFrames(std::lround(seconds * Device.Settings.FrameRate)); }

bool Playtest::WaitUntil(const std::function<bool()>& isDone, float seconds) {
  // The condition is tested before the deadline, so one that already holds costs no frame, and one
  // fulfilled by the last frame still counts.
  for (const double deadline = elapsed + seconds; !isDone(); RunFrames(1)) {
    if (elapsed >= deadline) return false;
  }
  return true;
}

std::optional<UiSighting> Playtest::FindBest(const Target& target,
                                             bool (*isEligible)(const UiSighting&)) const {
  std::optional<UiSighting> best;
  int bestLikeness = 0;
  for (UiSighting& sighting : InspectUi()) {
    // An exact text scores 2 and a partial one 1. Doubled, with 1 added for a touch point, an
    // exact heading gets 4, which beats a button that merely contains the text (3) but loses to an
    // exact one (5). On a tie the first sighting stays.
    const int likeness = isEligible(sighting) ? target.Likeness(sighting) : 0;
    // A button wins over a heading of the same text.
    const int rank = likeness == 0 ? 0 : 2 * likeness + sighting.TouchPoint.has_value();
    if (rank <= bestLikeness) continue;
    bestLikeness = rank;
    best = std::move(sighting);
  }
  return best;
}

std::optional<UiSighting> Playtest::See(const Target& target) const {
  return FindBest(target, IsInPlainSight);
}

UiSighting Playtest::WaitFor(const Target& target) {
  std::optional<UiSighting> sighting;
  if (!WaitUntil([&] { return (sighting = See(target)).has_value(); })) {
    throw StepFailure(fmt::format("{} did not appear", target.ToString()));
  }
  return *sighting;
}

void Playtest::Hold(Vec2 pixel, float seconds) {
  Device.Press(pixel);
  // This frame runs even for a hold of 0 seconds, so that the game sees the finger down before it
  // lifts.
  RunFrames(1);
  Wait(seconds);
  Device.Release(pixel);
  RunFrames(1);
}

void Playtest::Drag(Vec2 from, Vec2 to) {
  const int steps = std::max<int>(2, DragSeconds * Device.Settings.FrameRate);
  Device.Press(from);
  RunFrames(1);
  for (int step = 1; step <= steps; ++step) {
    Device.Move(Lerp(from, to, static_cast<float>(step) / steps));
    RunFrames(1);
  }
  Wait(RestSeconds);
  Device.Release(to);
  RunFrames(1);
}

void Playtest::Hold(const Target& target, float seconds) {
  const std::optional<Vec2> point = Reach(target, Patience);
  if (!point) throw StepFailure(fmt::format("{} could not be pressed", target.ToString()));
  Hold(*point, seconds);
}

bool Playtest::TryTap(const Target& target, float seconds) {
  const std::optional<Vec2> point = Reach(target, seconds);
  if (point) Tap(*point);
  return point.has_value();
}

// Looks at least once, even with 0 seconds to spend. In that case it neither scrolls nor waits for
// the target to appear, and the one extra frame goes to checking that a target it found is at
// rest.
std::optional<Vec2> Playtest::Reach(const Target& target, float seconds) {
  const auto findPoint = [&]() -> std::optional<Vec2> {
    const auto sighting = FindBest(target, IsTouchable);
    if (!sighting) return std::nullopt;
    return sighting->TouchPoint.value_or(sighting->ScreenRect.Center());
  };
  const double deadline = elapsed + seconds;
  do {
    if (const std::optional<Vec2> before = findPoint()) {
      RunFrames(1);
      const std::optional<Vec2> now = findPoint();
      // The distance moved in one frame becomes pixels a second: at 30 frames a second, the target
      // may shift by less than 2 pixels. The later point is returned, as it is the fresher one.
      if (now && glm::distance(*before, *now) * Device.Settings.FrameRate < CalmSpeed) return now;
    } else if (const auto hidden = FindBest(target, IsScrolledAway); hidden && seconds > 0) {
      ScrollTowards(*hidden);
    } else if (seconds > 0) {
      RunFrames(1);
    }
  } while (elapsed < deadline);
  return std::nullopt;
}

void Playtest::ScrollTowards(const UiSighting& hidden) {
  const Rect& window = hidden.ScrollViewRect;
  const Vec2 reach = window.Size() * 0.7f;
  // The content follows the finger, so the drag runs from the target towards the middle of the
  // window. In a window 500 pixels high, a target 600 below the middle asks for 600, is held to
  // 350, and the finger goes from 175 below the middle to 175 above it. `Reach` repeats this until
  // the target shows.
  Vec2 way = glm::clamp(window.Center() - hidden.ScreenRect.Center(), -reach, reach);
  (hidden.HiddenBy->IsHorizontal ? way.y : way.x) = 0;
  Drag(window.Center() - way / 2.0f, window.Center() + way / 2.0f);
}

std::optional<Vec2> Playtest::SeeFinger() const {
  game::Filter<game::UiTutorialFinger> fingers;
  if (fingers->IsEmpty()) return std::nullopt;
  const Vec3 tip = game::ObjectOf(fingers->First()).Position();
  return Vec2(game::Shared<game::RuntimeData>::Get().UiCamera->WorldToScreen(tip));
}

bool Playtest::FollowTutorial() {
  const auto* narrative = game::Shared<game::NarrativeProgress>::Find();
  if (!narrative || !narrative->ActiveSequence) return false;
  if (TryTap(Target::Object("ContinueDialog"))) return true;
  if (const std::optional<Vec2> tip = SeeFinger()) Tap(*tip);
  // True also when there was nothing to tap. No frame has run then, so a caller that loops has to
  // let time pass itself.
  return true;
}

void Playtest::SaveScreenshot(const std::filesystem::path& pngFile) const {
  Renderer::Get().SaveScreenshot(pngFile);
}

void Playtest::MoveClock(double hours) {
  using namespace std::chrono;
  // Shifts the device's date only: no frame runs and `elapsed` stays. 1.5 hours move it by 90
  // minutes.
  Device.Settings.Now += duration_cast<system_clock::duration>(duration<double, std::ratio<3600>>(hours));
}

void Playtest::PauseAndResume() {
  Device.Minimize();
  RunFrames(2);
  Device.Restore();
  RunFrames(2);
}

}  // namespace playtest
