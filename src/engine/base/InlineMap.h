#pragma once

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace engine {

/// A small table kept within the object itself, in insertion order. Unlike an `OrderedMap` it never
/// allocates, which suits a component that a pool blanks and fills again many times a second. Adding past its
/// capacity is an error that names the key.
template <class Key, class Value, std::size_t Capacity>
class InlineMap {
 public:
  using Entry = std::pair<Key, Value>;

  InlineMap() = default;
  InlineMap(std::initializer_list<Entry> initial) {
    for (const Entry& entry : initial) Set(entry.first, entry.second);
  }

  /// Adds the entry, or replaces its value where it stands.
  Value& Set(const Key& key, Value value) {
    if (Value* present = Find(key)) return *present = std::move(value);
    if (count == Capacity) {
      throw std::length_error(
          fmt::format("There is no room for the key '{}' in a table of {}", key, Capacity));
    }
    entries[count] = {key, std::move(value)};
    return entries[count++].second;
  }

  const Value* Find(const Key& key) const {
    for (const auto& [known, value] : *this) {
      if (known == key) return &value;
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  int Count() const { return static_cast<int>(count); }

  auto begin() { return entries.begin(); }
  auto end() { return entries.begin() + static_cast<std::ptrdiff_t>(count); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.begin() + static_cast<std::ptrdiff_t>(count); }

 private:
  std::array<Entry, Capacity> entries{};
  std::size_t count = 0;
};

}  // namespace engine
