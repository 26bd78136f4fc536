#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "playtest/driver/Playtest.h"
#include "support/TemporaryFolder.h"

namespace bench {

/// The real game, without its log, at the first frame that takes input. Each frame holds exactly one physics
/// step.
class QuietGame {
 public:
  enum class Tutorial { Played, Skipped };

  /// Draws one frame in `framesPerDrawing` from the start, as `HeadlessSettings` says.
  explicit QuietGame(Tutorial tutorial = Tutorial::Skipped, int framesPerDrawing = 0);
  ~QuietGame();

  void RunFrames(int count) { Player.RunFrames(count); }

 private:
  engine::LogSink previousLog;
  engine::TemporaryFolder data;

 public:
  playtest::Playtest Player{{.DataFolder = data.Path, .FrameRate = 1 / engine::FixedStep}};
};

}  // namespace bench
