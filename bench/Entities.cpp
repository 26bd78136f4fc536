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

/// The time of a walk that sums something from both components of every entity.
template <class Walk>
double TimeWalks(Walk walk) {
  return BestTime(Timings, [&] {
    for (int i = 0; i < WalksPerTiming; ++i) {
      float sum = walk();
      benchmark::DoNotOptimize(sum);
    }
  });
}

double FilterWalkRatio(EcsFilter& movers) {
  const double filterTime = TimeWalks([&] {
    float sum = 0;
    for (int entity : movers) {
      sum += glm::dot(GetComponent<Place>(entity).Value, GetComponent<Velocity>(entity).Value);
    }
    return sum;
  });

  std::vector<Place> places(EntityCount);
  std::vector<Velocity> velocities(EntityCount);
  benchmark::DoNotOptimize(places.data());
  benchmark::DoNotOptimize(velocities.data());
  const double arrayTime = TimeWalks([&] {
    float sum = 0;
    for (int i = 0; i < EntityCount; ++i) sum += glm::dot(places[i].Value, velocities[i].Value);
    return sum;
  });
  return filterTime / arrayTime;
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
