#include <fmt/core.h>

#include <malloc.h>

#include <ctime>
#include <fstream>

#include "Benchmarks.h"
#include "Measure.h"
#include "QuietGame.h"
#include "playtest/driver/Autoplay.h"

namespace bench {
namespace {

/// Enough for the tutorial, and for the pools and screens that every battle uses.
constexpr int WarmUpBattles = 10;
constexpr int MeasuredBattles = 100;
/// Every screen, model and text of the game stays for more than a second, so each is drawn, and a run
/// drawn frame by frame would take hours.
constexpr int FramesPerDrawing = 60;

/// A figure of the kernel's account of this process, such as "VmRSS:".
double Megabytes(std::string_view label) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes; word == label && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error(fmt::format("The process has no {}", label));
}

void Fight(playtest::Autoplay& autoplay, int battles) {
  const std::size_t total = autoplay.Battles.size() + battles;
  autoplay.Run(std::numeric_limits<float>::infinity(), [&] { return autoplay.Battles.size() >= total; });
}

/// The most that the process has held so far starts again from what it holds now.
void ForgetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace

void MeasureFootprint() {
  QuietGame game(QuietGame::Tutorial::Played);
  // Of every thread since the process began, so the loading of libraries counts too.
  Report("startup_cpu_seconds", static_cast<double>(std::clock()) / CLOCKS_PER_SEC);

  // The player moves on through the eras, so the growth includes whatever stays of those left behind.
  std::ostream nowhere(nullptr);
  playtest::Autoplay autoplay(game.Player, nowhere);
  Fight(autoplay, WarmUpBattles);
  const double before = Megabytes("VmRSS:");
  Fight(autoplay, MeasuredBattles);
  Report("rss_growth_100_battles_mb", Megabytes("VmRSS:") - before);
  Report("peak_rss_mb", Megabytes("VmHWM:"));
}

/// The same start and battles as a window draws them.
void MeasureDrawnFootprint() {
  ForgetPeak();
  QuietGame game(QuietGame::Tutorial::Played, FramesPerDrawing);
  std::ostream nowhere(nullptr);
  playtest::Autoplay autoplay(game.Player, nowhere);
  Fight(autoplay, WarmUpBattles + MeasuredBattles);
  Report("peak_rss_drawn_mb", Megabytes("VmHWM:"));
}

}  // namespace bench
