#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Names one life of a `Trackable`. The default ticket names nothing.
class Ticket {
 public:
  bool IsValid() const { return slot != 0 && generations[slot] == generation; }
  bool operator==(const Ticket&) const = default;

 private:
  friend class Trackable;

  static Ticket Issue();
  void Revoke();

  static inline const std::uint32_t* generations = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

/// Base of whatever a `Ref` can point at, or a subscription, tween or routine can belong to. Main thread
/// only.
class Trackable {
 public:
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  Ticket Life() const {
    if (ticket == Ticket{} && !isExpired) ticket = Ticket::Issue();
    return ticket;
  }

 protected:
  Trackable() = default;
  ~Trackable() { EndLife(); }

  /// Empties every reference handed out so far; later ones start a new life.
  void EndLife() { ticket.Revoke(); }

  /// Empties every reference for good, although the memory lives on.
  void Expire() {
    EndLife();
    isExpired = true;
  }
  bool IsExpired() const { return isExpired; }
  /// Starts a new life in memory that expired, for an object that is made again in place.
  void Revive() {
    EndLife();
    isExpired = false;
  }

 private:
  mutable Ticket ticket;
  bool isExpired = false;
};

/// An owner for subscriptions, tweens and routines that should end before the object that holds it does.
class Scope final : public Trackable {
 public:
  /// Ends everything that the scope owns; it can own new things afterwards.
  void End() { EndLife(); }
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle: it reads as empty once its target is destroyed, and throws when followed while empty.
/// `T` may be incomplete wherever the handle is only stored or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), life(target ? target->Life() : Ticket{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  /// The target, or null when there is none.
  T* Get() const { return life.IsValid() ? target : nullptr; }
  explicit operator bool() const { return life.IsValid(); }

  T* operator->() const {
    if (!life.IsValid()) ThrowEmptyRef();
    return target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  Ticket life;
};

}  // namespace engine
