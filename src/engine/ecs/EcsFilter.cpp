/*
 * Keeps a dense member list beside a table of places by entity, so that joining and leaving need
 * no search. While a walk is open, changes are queued and deleted members are only marked, which
 * keeps the iterators' pointers good. The end of the last walk replays the queue in order.
 */
#include "engine/ecs/EcsFilter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ecs/EcsWorld.h"

namespace engine {
namespace {

constexpr int Absent = -1;

}  // namespace

EcsFilter::EcsFilter(EcsWorld& world, std::span<const int> included, std::span<const int> excluded)
    : world(world), included(included.begin(), included.end()), excluded(excluded.begin(), excluded.end()) {
  Life();  // Takes the ticket now, so that the first walk allocates nothing.
}

int EcsFilter::First() const {
  const auto first = std::ranges::find_if_not(members, IsHidden);
  if (first == members.end()) throw std::logic_error("Filter is empty");
  return *first;
}

void EcsFilter::Reserve(int entityCapacity) {
  places.resize(entityCapacity, Absent);
  deferred.reserve(entityCapacity);
  if (walkCount == 0) members.reserve(entityCapacity);
}

void EcsFilter::SetMember(int entity, bool isMember) {
  if (walkCount > 0) {
    deferred.push_back({entity, isMember});
  } else if (isMember != (places[entity] != Absent)) {
    isMember ? Insert(entity) : Erase(entity);
  }
}

void EcsFilter::Hide(int entity) {
  if (places[entity] == Absent || IsHidden(members[places[entity]])) return;
  // The complement marks entity 0 too, as -1, which a change of sign could not.
  members[places[entity]] = ~entity;
  ++hiddenCount;
}

void EcsFilter::Insert(int entity) {
  places[entity] = static_cast<int>(members.size());
  members.push_back(entity);
}

void EcsFilter::Erase(int entity) {
  const int last = members.back();
  members[places[entity]] = last;
  // With members 4, 7, 9, erasing 4 puts 9 at place 0. During a replay the last member may be
  // hidden, so its id is restored before it serves as an index.
  places[IsHidden(last) ? ~last : last] = places[entity];
  places[entity] = Absent;
  members.pop_back();
}

void EcsFilter::BeginWalk() {
  if (walkCount++ == 0) world.walkedFilters.push_back(this);
}

void EcsFilter::EndWalk() {
  if (--walkCount > 0) return;
  std::erase(world.walkedFilters, this);
  for (const Change& change : deferred) SetMember(change.Entity, change.IsMember);
  deferred.clear();
  hiddenCount = 0;
}

}  // namespace engine
