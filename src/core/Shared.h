#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

#include "core/Prelude.h"

namespace game {

/// The untyped part of a `Shared<T>` slot.
class SharedSlot {
 public:
  using Deleter = void (*)(void*);

  void* Find() const { return life.IsValid() ? instance : nullptr; }
  void* Get(const std::type_info& type) const {
    if (!life.IsValid()) ThrowEmpty(type);
    return instance;
  }

  void Point(void* target, Ticket targetLife);
  void Own(void* target, Deleter targetDeleter);
  void Clear();

 private:
  [[noreturn]] static void ThrowEmpty(const std::type_info& type);

  void* instance = nullptr;
  Ticket life;
  Deleter deleter = nullptr;
};

/// The process-wide registry, with one slot for each type. A slot never dangles: it reads as empty once its
/// instance is gone. Filling a slot replaces what it held. Main thread only.
template <class T>
class Shared {
 public:
  Shared() = delete;

  /// Throws when the slot is empty.
  static T& Get() { return *static_cast<T*>(slot.Get(typeid(T))); }
  /// Null when the slot is empty.
  static T* Find() { return static_cast<T*>(slot.Find()); }
  static bool Has() { return Find() != nullptr; }

  /// Points at a `Trackable` (a scene component, a system, a world) while it lives; null empties the slot.
  static void Set(Ref<T> instance) {
    static_assert(std::derived_from<T, Trackable>, "Name the instance's owner, or let the slot own it");
    instance ? slot.Point(instance.Get(), instance->Life()) : slot.Clear();
  }

  /// Points at any object, such as an asset, while `owner` lives; the object must live at least as long.
  static void Set(T& instance, const Trackable& owner) { slot.Point(&instance, owner.Life()); }

  /// Takes the object over, until the slot is next filled or emptied.
  static T& Own(std::unique_ptr<T> instance) {
    slot.Own(instance.release(), [](void* owned) { delete static_cast<T*>(owned); });
    return Get();
  }
  template <class... Args>
  static T& Emplace(Args&&... args) {
    return Own(std::make_unique<T>(std::forward<Args>(args)...));
  }

  static void Clear() { slot.Clear(); }

 private:
  static constinit inline SharedSlot slot;
};

/// Empties every slot, the last filled first, so that another application can start in this process.
void ResetSharedSlots();

}  // namespace game
