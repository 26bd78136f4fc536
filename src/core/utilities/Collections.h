#pragma once

#include <unordered_set>
#include <utility>

#include "core/Prelude.h"
#include "engine/base/Random.h"

namespace game {

namespace ListExtensions {

/// Throws when the list is empty.
template <class List>
auto& GetRandomElement(List& list) {
  return list.at(Random().Range(0, static_cast<int>(list.size())));
}

template <class List>
void Shuffle(List& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[i + Random().Range(0, count - i)]);
}

}  // namespace ListExtensions

namespace ArrayHelper {

using ListExtensions::GetRandomElement;

template <class Array>
void SwapElements(Array& array, int indexFrom, int indexTo) {
  std::swap(array.at(indexFrom), array.at(indexTo));
}

}  // namespace ArrayHelper

namespace HashSetExtensions {

template <class T>
void SetCapacity(std::unordered_set<T>& set, int capacity) {
  set.reserve(capacity);
}

template <class T>
std::unordered_set<T> GetHashSet(int capacity) {
  std::unordered_set<T> set;
  SetCapacity(set, capacity);
  return set;
}

}  // namespace HashSetExtensions
}  // namespace game
