#include "DrawnFrames.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "Measure.h"
#include "engine/render/Renderer.h"

namespace bench {
namespace {

using namespace engine;
using SteadyClock = std::chrono::steady_clock;

/// Enough for every shader, target and atlas page to be made and for the load to settle.
constexpr int WarmUpFrames = 60;
/// First, enough fighting for the pools, the tweens' spares, the contact lists and the glyphs of the counters
/// to reach what a battle of this size needs, so that the frames measure the game once it is warm. Only one
/// frame in `FramesPerWarmDrawing` of those is drawn, which shows every glyph at less of the cost.
constexpr int FightingFrames = 600;
constexpr int FramesPerWarmDrawing = 4;
constexpr int MeasuredFrames = 150;
/// The shipped frames and the floor take turns, so that the machine's other work weighs on both alike.
constexpr int FramesPerTurn = 15;
constexpr std::chrono::seconds PacedTime{10};

/// By the wall clock, and in processor time of the whole process, the renderer's threads included.
struct Took {
  double Seconds;
  double CpuSeconds;
};

/// The processor's clock is read outside the wall clock's span, which it would lengthen by a call.
Took TimeOf(auto work) {
  const double cpuStart = ProcessCpuSeconds();
  const SteadyClock::time_point start = SteadyClock::now();
  work();
  const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  return {seconds, ProcessCpuSeconds() - cpuStart};
}

/// A frame of the game, drawn as shipped and shown.
Took ShippedFrame(QuietGame& game) {
  game.Player.Device.Settings.FramesPerDrawing = 1;
  return TimeOf([&] { game.RunFrames(1); });
}

/// The same frame's draw calls and triangles, plain and into one target; the game runs untimed before.
Took FloorFrame(QuietGame& game) {
  HeadlessSettings& device = game.Player.Device.Settings;
  device.FramesPerDrawing = 0;
  game.RunFrames(1);
  device.FramesPerDrawing = 1;
  Renderer::Get().IsPlain = true;
  const Took took = TimeOf([] { Renderer::Get().PresentFrame(); });
  Renderer::Get().IsPlain = false;
  return took;
}

/// Frames as a window paces them: each starts when the one before is due to end, at the game's frame rate.
double PacedCpuSeconds(QuietGame& game) {
  HeadlessSettings& device = game.Player.Device.Settings;
  device.FramesPerDrawing = 1;
  const double before = ProcessCpuSeconds();
  const SteadyClock::time_point end = SteadyClock::now() + PacedTime;
  for (SteadyClock::time_point due = SteadyClock::now(); due < end;) {
    const int rate = Platform::Get().PacedFrameRate() > 0 ? Platform::Get().PacedFrameRate() : 60;
    device.FrameRate = static_cast<float>(rate);
    game.RunFrames(1);
    due = std::max(due + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
  return ProcessCpuSeconds() - before;
}

}  // namespace

double ProcessCpuSeconds() {
  timespec time;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double MeasureDrawnFrames(QuietGame& battle) {
  battle.Player.Device.Settings.FramesPerDrawing = FramesPerWarmDrawing;
  battle.RunFrames(FightingFrames);
  for (int i = 0; i < WarmUpFrames; ++i) {
    ShippedFrame(battle);
    FloorFrame(battle);
  }
  std::vector<double> shipped, floor, shippedCpu, floorCpu;
  // Reserved, so that the bench's own lists do not count as the frame's allocations.
  for (std::vector<double>* times : {&shipped, &floor, &shippedCpu, &floorCpu})
    times->reserve(MeasuredFrames);
  std::int64_t allocations = 0;
  int mostDrawCalls = 0;
  while (shipped.size() < MeasuredFrames) {
    for (int i = 0; i < FramesPerTurn; ++i) {
      const std::int64_t before = AllocationCount();
      const Took took = ShippedFrame(battle);
      allocations += AllocationCount() - before;
      shipped.push_back(took.Seconds);
      shippedCpu.push_back(took.CpuSeconds);
      // The most of all frames, since effects come and go.
      mostDrawCalls = std::max(mostDrawCalls, Renderer::Get().DrawCallCount());
    }
    for (int i = 0; i < FramesPerTurn; ++i) {
      const Took took = FloorFrame(battle);
      floor.push_back(took.Seconds);
      floorCpu.push_back(took.CpuSeconds);
    }
  }
  Report("draw_calls_20v20", mostDrawCalls);
  Report("drawn_frame_ms_20v20", Median(shipped) * 1000);
  Report("floor_frame_ms_20v20", Median(floor) * 1000);
  Report("drawn_to_floor_ratio", Median(shipped) / Median(floor));
  Report("drawn_frame_cpu_ms_20v20", Median(shippedCpu) * 1000);
  Report("floor_frame_cpu_ms_20v20", Median(floorCpu) * 1000);
  Report("drawn_frame_allocations_20v20", static_cast<double>(allocations) / MeasuredFrames);
  return PacedCpuSeconds(battle);
}

void MeasureDrawnIdle(double battleCpuSeconds) {
  QuietGame game;
  game.Player.Device.Settings.FramesPerDrawing = 1;
  game.RunFrames(WarmUpFrames);
  Report("idle_to_battle_cpu_ratio", PacedCpuSeconds(game) / battleCpuSeconds);
}

}  // namespace bench
