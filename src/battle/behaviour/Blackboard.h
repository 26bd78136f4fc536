#pragma once

#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/OrderedMap.h"

namespace engine {
class SceneObject;
}

namespace game {

std::string EntityCustomFormatter(int entity);

/// How a blackboard shows a value: an `int` is taken for an entity, a scene object stands for its position.
inline std::string BlackboardText(int entity) { return EntityCustomFormatter(entity); }
std::string BlackboardText(Vec3 point);
std::string BlackboardText(const Ref<SceneObject>& transform);
template <class T>
std::string BlackboardText(const T& value) {
  if constexpr (fmt::is_formattable<T>::value) return fmt::format("{}", value);
  return "?";
}

class IBlackboardEntry {
 public:
  virtual ~IBlackboardEntry() = default;
  virtual std::string Text() const = 0;
};

template <class T>
class BlackboardEntry final : public IBlackboardEntry {
 public:
  explicit BlackboardEntry(T value) : Value(std::move(value)) {}
  std::string Text() const override { return BlackboardText(Value); }

  T Value;
};

/// The named values that the nodes of a tree share. A key keeps the type that it was first set with.
class Blackboard {
 public:
  struct BlackboardLog {
    std::string Key;
    std::string Value;
  };

  template <class T>
  const T& Get(const std::string& key) const {
    if (!entries.Contains(key)) throw std::out_of_range("Key " + key + " does not exist in the blackboard");
    return Entry<T>(key).Value;
  }

  template <class T>
  void Set(const std::string& key, T value) {
    if (entries.Contains(key)) {
      Entry<T>(key).Value = std::move(value);
    } else {
      entries.Add(key, std::make_unique<BlackboardEntry<T>>(std::move(value)));
    }
  }

  std::vector<BlackboardLog> GetLogValues() const;

 private:
  template <class T>
  BlackboardEntry<T>& Entry(const std::string& key) const {
    if (auto* typed = dynamic_cast<BlackboardEntry<T>*>(entries[key].get())) return *typed;
    throw std::logic_error("Type mismatch for key " + key);
  }

  OrderedMap<std::string, std::unique_ptr<IBlackboardEntry>> entries;
};

}  // namespace game
