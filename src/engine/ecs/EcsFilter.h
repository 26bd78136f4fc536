#pragma once

#include <iterator>
#include <span>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class EcsWorld;

/// The live set of the entities that have some component types and lack others, in a dense order: a new
/// member goes last, and the last member fills the gap of one that leaves.
///
/// While the filter is being walked, entities join and leave only when the last walk ends. An entity that is
/// deleted meanwhile is passed over at once.
class EcsFilter final : public Trackable {
 public:
  /// One walk, from `begin` to the end of the loop.
  class Iterator {
   public:
    explicit Iterator(EcsFilter& walked)
        : filter(walked), next(walked.members.data()), last(next + walked.members.size()) {
      walked.BeginWalk();
    }
    Iterator(const Iterator&) = delete;
    ~Iterator() {
      if (filter) filter->EndWalk();
    }

    int operator*() const { return *next; }
    void operator++() { ++next; }
    bool operator!=(std::default_sentinel_t) {
      while (next != last && IsHidden(*next)) ++next;
      return next != last;
    }

   private:
    Ref<EcsFilter> filter;
    const int* next;
    const int* last;
  };

  Iterator begin() { return Iterator(*this); }
  std::default_sentinel_t end() { return {}; }

  int Count() const { return static_cast<int>(members.size()) - hiddenCount; }
  bool IsEmpty() const { return Count() == 0; }

  /// The head of the dense order; throws when the filter is empty.
  int First() const;

 private:
  friend class EcsWorld;

  struct Change {
    int Entity;
    bool IsMember;
  };

  EcsFilter(EcsWorld& world, std::span<const int> included, std::span<const int> excluded);

  /// A deleted member keeps its place, as the complement of its id, until the walks end.
  static bool IsHidden(int member) { return member < 0; }

  void Reserve(int entityCapacity);
  void SetMember(int entity, bool isMember);
  void Hide(int entity);
  void Insert(int entity);
  void Erase(int entity);
  void BeginWalk();
  void EndWalk();

  EcsWorld& world;
  std::vector<int> included;
  std::vector<int> excluded;
  std::vector<int> members;
  /// By entity: its place in `members`, or `Absent`.
  std::vector<int> places;
  std::vector<Change> deferred;
  int walkCount = 0;
  int hiddenCount = 0;
};

}  // namespace engine
