#pragma once

#include <cstdint>

#include "engine/base/Module.h"

namespace engine {

/// Seconds of game time in one physics step.
inline constexpr float FixedStep = 0.02f;

/// Frame time, game time and the physics steps that they owe. All times are in seconds.
class Clock final : public Module<Clock> {
 public:
  static constexpr float MaxFrameTime = 1.0f / 3;

  /// Starts a frame that comes `realSeconds` after the previous one.
  void BeginFrame(float realSeconds);

  /// True, once for each, while a whole physics step is owed.
  bool TakeFixedStep();

  /// How far the frame is between the last physics step and the next, from 0 to 1.
  float FixedStepFraction() const { return static_cast<float>(owedTime / FixedStep); }

  float FrameTime() const { return frameTime; }
  float UnscaledFrameTime() const { return unscaledFrameTime; }
  double GameTime() const { return gameTime; }
  double RealTime() const { return realTime; }
  std::int64_t FrameCount() const { return frameCount; }

  /// How fast game time runs against real time, from the next frame on.
  float TimeScale = 1;

 private:
  float frameTime = 0;
  float unscaledFrameTime = 0;
  double gameTime = 0;
  double realTime = 0;
  double owedTime = 0;
  std::int64_t frameCount = 0;
};

/// This frame's length in game time.
inline float FrameTime() { return Clock::Get().FrameTime(); }
inline float UnscaledFrameTime() { return Clock::Get().UnscaledFrameTime(); }
inline double GameTime() { return Clock::Get().GameTime(); }
/// Real time since the engine started, as of this frame.
inline double RealTime() { return Clock::Get().RealTime(); }
inline std::int64_t FrameCount() { return Clock::Get().FrameCount(); }

}  // namespace engine
