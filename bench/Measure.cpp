/*
 * Times a piece of work by the wall clock or by the calling thread's processor time, takes
 * medians, counts heap allocations and prints results. Both timers read a POSIX clock before and
 * after the call and subtract. The count comes from replacing the global `operator new`, so
 * allocations anywhere in the program that reach it are included; to cost a piece of work, take
 * the difference of two counts.
 */
#include "Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// Constant-initialized, so allocations made by other globals' constructors are counted too.
std::atomic<std::int64_t> allocationCount;

// 5 s and 250,000,000 ns give 5.25. The clocks start at different points, so only differences on
// one clock mean anything.
double SecondsOn(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// With no repeats the largest double comes back.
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
  // `malloc(0)` may return null, which would be taken for a failure here, so an empty request asks
  // for one byte.
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

// Work that the call hands to other threads is not in the result.
double ProcessorTime(const std::function<void()>& work) {
  const double start = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
  work();
  return SecondsOn(CLOCK_THREAD_CPUTIME_ID) - start;
}

// Takes a copy because the search reorders it. For 4, 1, 3, 2 the upper middle is 3; everything
// left of it is no larger, so the greatest there, 2, is the lower middle, and the result is 2.5.
double Median(std::vector<double> timings) {
  if (timings.empty()) throw std::logic_error("Nothing was timed");
  const auto middle = timings.begin() + static_cast<std::ptrdiff_t>(timings.size() / 2);
  std::ranges::nth_element(timings, middle);
  if (timings.size() % 2 == 1) return *middle;
  return (*middle + *std::max_element(timings.begin(), middle)) / 2;
}

double BestWallTime(int repeats, const std::function<void()>& work) {
  return BestTimeOn(CLOCK_MONOTONIC, repeats, work);
}

std::int64_t AllocationCount() { return allocationCount.load(std::memory_order_relaxed); }

void Report(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

}  // namespace bench
