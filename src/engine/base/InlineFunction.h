/*
 * Stores a callable of any fitting type in a byte buffer, next to three function pointers that
 * know how to call, move and destroy it. `Emplace` sets all three together and `Reset` clears them
 * together, so a null `call` marks the object as empty.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity>
class InlineFunction;

/// An owned callable kept within the object itself: unlike a `std::function` it never allocates, and a
/// callable that does not fit fails to compile. Empty until given one.
template <class Result, class... Args, std::size_t Capacity>
class InlineFunction<Result(Args...), Capacity> {
 public:
  InlineFunction() = default;
  template <class Callable>
  requires(!std::is_same_v<std::remove_cvref_t<Callable>, InlineFunction> &&
           std::is_invocable_r_v<Result, std::decay_t<Callable>&, Args...>)
      // It stands for the callable, and the constraint keeps it from standing in for a move.
      // NOLINTNEXTLINE(google-explicit-constructor,bugprone-forwarding-reference-overload)
      InlineFunction(Callable&& callable) {
    Emplace(std::forward<Callable>(callable));
  }
  // The member initialisers have already set the pointers to null, so the assignment finds an
  // empty target. Being `noexcept`, a callable that throws while it is moved ends the program.
  InlineFunction(InlineFunction&& other) noexcept { *this = std::move(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this == &other) return *this;
    // The old callable must be gone before another is built in the same bytes.
    Reset();
    if (other.move) other.move(other.storage, storage);
    std::swap(call, other.call);
    std::swap(move, other.move);
    std::swap(destroy, other.destroy);
    other.Reset();
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return call != nullptr; }
  // Calling an empty object would go through a null pointer, so test it first.
  Result operator()(Args... args) { return call(storage, std::forward<Args>(args)...); }

  void Reset() {
    if (destroy) destroy(storage);
    call = nullptr;
    move = nullptr;
    destroy = nullptr;
  }

 private:
  template <class Callable>
  void Emplace(Callable&& callable) {
    using Held = std::decay_t<Callable>;
    // With a capacity of 16, a lambda that captures two 8-byte pointers fits and one that captures
    // three does not.
    static_assert(sizeof(Held) <= Capacity && alignof(Held) <= alignof(std::max_align_t),
                  "The callable does not fit in place");
    ::new (static_cast<void*>(storage)) Held(std::forward<Callable>(callable));
    // None of these lambdas captures anything, so each converts to a plain function pointer; the
    // type `Held` survives only inside them.
    call = [](void* held, Args... args) -> Result {
      return (*std::launder(static_cast<Held*>(held)))(std::forward<Args>(args)...);
    };
    move = [](void* from, void* to) { ::new (to) Held(std::move(*std::launder(static_cast<Held*>(from)))); };
    destroy = [](void* held) { std::launder(static_cast<Held*>(held))->~Held(); };
  }

  alignas(std::max_align_t) std::byte storage[Capacity];
  Result (*call)(void*, Args...) = nullptr;
  void (*move)(void*, void*) = nullptr;
  void (*destroy)(void*) = nullptr;
};

}  // namespace engine
