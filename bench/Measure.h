#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

/// The least time of `repeats` calls by the wall clock, in seconds, for work on several threads, as a
/// software renderer's is.
double BestWallTime(int repeats, const std::function<void()>& work);

/// The processor time of one call, in seconds.
double ProcessorTime(const std::function<void()>& work);

/// The middle of some timings, which neither a slow outlier from other work nor a lucky one moves.
double Median(std::vector<double> timings);

/// How often `operator new` has been called so far.
std::int64_t AllocationCount();

/// Prints the line "name value".
void Report(std::string_view name, double value);

}  // namespace bench
