#pragma once

#include "QuietGame.h"

namespace bench {

/// Prints the figures of the frames of a running battle drawn as in a window: their time by the wall clock
/// and that of the floor, their draw calls and their allocations. Returns the processor time of the whole
/// process over ten seconds of them at the game's own pace.
double MeasureDrawnFrames(QuietGame& battle);

/// Prints the processor time of the base view, drawn at the game's own pace, over that of the battle.
void MeasureDrawnIdle(double battleCpuSeconds);

/// The whole process's processor time so far, on all threads.
double ProcessCpuSeconds();

}  // namespace bench
