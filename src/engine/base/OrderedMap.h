/*
 * Keeps the entries in a vector in insertion order, and beside it a hash table from each key to
 * its index in that vector. Every change must keep the two in step. Lookups go through the hash
 * table, while iteration walks the vector alone. Iteration exposes the keys as mutable, but they
 * must stay as they are, since the hash table holds its own copies.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Enum.h"

namespace engine {

/// Compares and hashes keys as the standard library does.
template <class Key>
struct DefaultComparer {
  static bool Equals(const Key& a, const Key& b) { return a == b; }
  static std::size_t GetHashCode(const Key& key) { return std::hash<Key>{}(key); }
};

template <class Key>
using ComparerOf = std::conditional_t<std::is_enum_v<Key>, EnumComparer<Key>, DefaultComparer<Key>>;

/// A table that keeps its insertion order. Adding a present key and asking for an absent one are errors that
/// name the key. As in a vector, adding and removing move the values.
template <class Key, class Value, class Comparer = ComparerOf<Key>>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // A key listed twice throws, as it does in `Add`.
  OrderedMap(std::initializer_list<Entry> initial) {
    for (const Entry& entry : initial) Add(entry.first, entry.second);
  }

  Value& Add(const Key& key, Value value) {
    // One call both tests for the key and records the index that the new entry is about to get.
    // When the key is present nothing is inserted, so both containers are unchanged when the error
    // is thrown.
    if (!positions.emplace(key, entries.size()).second) {
      throw std::invalid_argument(fmt::format("An entry with the key '{}' has already been added", key));
    }
    return entries.emplace_back(key, std::move(value)).second;
  }

  /// Adds the entry, or replaces its value where it stands.
  Value& Set(const Key& key, Value value) {
    Value* present = Find(key);
    return present ? (*present = std::move(value)) : Add(key, std::move(value));
  }

  // An absent key gets a value-initialized `Value`, such as 0 for a number.
  Value& GetOrAdd(const Key& key) {
    Value* present = Find(key);
    return present ? *present : Add(key, Value{});
  }

  // Null when the key is absent. The pointer leads into the vector, so it must not be kept across
  // an addition or removal.
  const Value* Find(const Key& key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  const Value& operator[](const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range(fmt::format("The key '{}' is not present in the map", key));
  }
  // Unlike in `std::map`, an absent key throws here too, so assigning through the brackets cannot
  // add an entry; `Set` does that.
  Value& operator[](const Key& key) { return const_cast<Value&>(std::as_const(*this)[key]); }

  /// False when the key was absent.
  bool Remove(const Key& key) {
    const auto found = positions.find(key);
    if (found == positions.end()) return false;
    // Copied out first, because erasing invalidates `found`.
    const std::size_t removed = found->second;
    positions.erase(found);
    entries.erase(entries.begin() + removed);
    // Entries behind the gap have moved down by one, so their indices must follow. With a, b, c at
    // 0, 1, 2, removing b leaves a at 0 and takes c from 2 to 1. This visits every key, so a
    // removal takes time linear in the size of the map.
    for (auto& [otherKey, position] : positions) position -= position > removed;
    return true;
  }

  void Clear() {
    entries.clear();
    positions.clear();
  }

  int Count() const { return static_cast<int>(entries.size()); }
  bool IsEmpty() const { return entries.empty(); }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  // Adapts the static functions of `Comparer` to the two function objects that
  // `std::unordered_map` expects: one argument hashes, two compare. Keys that compare equal must
  // hash alike, or lookups miss them.
  struct KeyRules {
    std::size_t operator()(const Key& key) const { return Comparer::GetHashCode(key); }
    bool operator()(const Key& a, const Key& b) const { return Comparer::Equals(a, b); }
  };

  std::vector<Entry> entries;
  std::unordered_map<Key, std::size_t, KeyRules, KeyRules> positions;
};

}  // namespace engine
