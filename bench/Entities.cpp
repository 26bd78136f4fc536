#include <benchmark/benchmark.h>

#include <vector>

#include "Benchmarks.h"
#include "Measure.h"
#include "core/entities/Filter.h"

namespace bench {
namespace {

using namespace game;

constexpr int EntityCount = 1000;
constexpr int WalksPerTiming = 100;
constexpr int Timings = 200;

struct Place {
  Vec3 Value{1};
};
struct Velocity {
  Vec3 Value{2};
};
struct Marker {};

/// The processor time of some walks that each sum something from both components of every entity.
template <class Walk>
double TimeWalks(Walk walk) {
  return ProcessorTime([&] {
    for (int i = 0; i < WalksPerTiming; ++i) {
      float sum = walk();
      benchmark::DoNotOptimize(sum);
    }
  });
}

/// The medians of both walks, timed in turn so that a change of load falls on both.
double FilterWalkRatio(EcsFilter& movers) {
  std::vector<Place> places(EntityCount);
  std::vector<Velocity> velocities(EntityCount);
  benchmark::DoNotOptimize(places.data());
  benchmark::DoNotOptimize(velocities.data());
  std::vector<double> filterTimes, arrayTimes;
  for (int timing = 0; timing < Timings; ++timing) {
    filterTimes.push_back(TimeWalks([&] {
      float sum = 0;
      for (int entity : movers) {
        sum += glm::dot(GetComponent<Place>(entity).Value, GetComponent<Velocity>(entity).Value);
      }
      return sum;
    }));
    arrayTimes.push_back(TimeWalks([&] {
      float sum = 0;
      for (int i = 0; i < EntityCount; ++i) sum += glm::dot(places[i].Value, velocities[i].Value);
      return sum;
    }));
  }
  return Median(filterTimes) / Median(arrayTimes);
}

/// Marks, unmarks, deletes and replaces every entity, in the middle of a walk.
void Churn(EcsFilter& movers) {
  for (int entity : movers) {
    AddComponent<Marker>(entity);
    RemoveComponent<Marker>(entity);
    Dispose(entity);
    Post(Place{}, Velocity{});
  }
}

}  // namespace

void MeasureEntities() {
  Shared<EcsWorld>::Emplace();
  Filter<Place, Velocity> movers;
  for (int i = 0; i < EntityCount; ++i) Post(Place{}, Velocity{});
  Report("filter_walk_ratio", FilterWalkRatio(*movers));

  Churn(*movers);  // The world grows to its working size.
  const auto before = AllocationCount();
  Churn(*movers);
  Report("entity_operation_allocations", static_cast<double>(AllocationCount() - before));
  ResetSharedSlots();
}

}  // namespace bench
