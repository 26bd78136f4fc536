#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The running components of one kind, in the order they joined, for the module that steps or draws them. A
/// component joins in `OnEnable` and leaves in `OnDisable`, both of which may happen during a walk.
template <class T>
class Roster {
 public:
  void Add(T& member) {
    if (walks == 0) std::erase(members, nullptr);
    members.push_back(&member);
  }

  void Remove(T& member) { std::ranges::replace(members, &member, nullptr); }

  /// Visits those that were members when the walk began and still are.
  template <class Visit>
  void ForEach(Visit visit) {
    ++walks;
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
      if (members[i]) visit(*members[i]);
    }
    --walks;
  }

 private:
  std::vector<T*> members;
  int walks = 0;
};

}  // namespace engine
