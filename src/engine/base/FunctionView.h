#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionView;

/// A callable borrowed for the length of a call, such as a lambda handed down: unlike a `std::function` it
/// never allocates, whatever the lambda holds.
template <class Result, class... Args>
class FunctionView<Result(Args...)> {
 public:
  template <class Callable>
  requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionView> &&
           std::is_invocable_r_v<Result, Callable&, Args...>)
      // It stands for the callable, and the constraint keeps it from standing in for a copy.
      // NOLINTNEXTLINE(google-explicit-constructor,bugprone-forwarding-reference-overload)
      FunctionView(Callable&& callable)
      : target(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        call([](void* borrowed, Args... args) -> Result {
          return (*static_cast<std::remove_reference_t<Callable>*>(borrowed))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

 private:
  void* target;
  Result (*call)(void*, Args...);
};

}  // namespace engine
