/*
 * Small helpers for searching, shuffling and picking from lists, and for making hash sets with
 * room set aside.
 */
#pragma once

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/Prelude.h"
#include "engine/base/Random.h"

namespace game {

// Looks at the elements one by one, so the cost grows with the list, for `AddUnique` as well.
template <class List, class T>
bool Contains(const List& list, const T& element) {
  return std::ranges::find(list, element) != list.end();
}

/// False when the list held the element already.
template <class List, class T>
bool AddUnique(List& list, const T& element) {
  if (Contains(list, element)) return false;
  list.push_back(element);
  return true;
}

namespace ListExtensions {

/// Throws when the list is empty.
template <class List>
auto& GetRandomElement(List& list) {
  // The upper end of the range must be exclusive, as the size is no valid index. `at` is what
  // throws for an empty list.
  return list.at(Random().Range(0, static_cast<int>(list.size())));
}

// Each position swaps with itself or a later one, and is then settled. Three elements have 3, 2
// and 1 choices, which makes 6 outcomes, one for each order.
template <class List>
void Shuffle(List& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[i + Random().Range(0, count - i)]);
}

}  // namespace ListExtensions

namespace ArrayHelper {

using ListExtensions::GetRandomElement;

// Throws for an index outside the array; equal indices change nothing.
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

// The set comes back empty; `capacity` only reserves room and must not be negative.
template <class T>
std::unordered_set<T> GetHashSet(int capacity) {
  std::unordered_set<T> set;
  SetCapacity(set, capacity);
  return set;
}

}  // namespace HashSetExtensions
}  // namespace game
