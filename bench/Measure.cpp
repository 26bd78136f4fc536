#include "Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <new>

namespace {

std::atomic<std::int64_t> allocationCount;

double SecondsOn(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double BestTimeOn(clockid_t clock, int repeats, const std::function<void()>& work) {
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < repeats; ++i) {
    const double start = SecondsOn(clock);
    work();
    best = std::min(best, SecondsOn(clock) - start);
  }
  return best;
}

}  // namespace

void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

double BestTime(int repeats, const std::function<void()>& work) {
  return BestTimeOn(CLOCK_THREAD_CPUTIME_ID, repeats, work);
}

double BestWallTime(int repeats, const std::function<void()>& work) {
  return BestTimeOn(CLOCK_MONOTONIC, repeats, work);
}

std::int64_t AllocationCount() { return allocationCount.load(std::memory_order_relaxed); }

void Report(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

}  // namespace bench
