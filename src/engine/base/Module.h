#pragma once

#include <typeinfo>

namespace engine {

[[noreturn]] void ThrowModuleError(const std::type_info& module, const char* problem);

/// Base of the engine's one-of-a-kind parts. Whoever owns one decides how long it lives; meanwhile everybody
/// reaches it through `Get`.
template <class T>
class Module {
 public:
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  static T& Get() {
    if (!instance) ThrowModuleError(typeid(T), "is not running");
    return static_cast<T&>(*instance);
  }

 protected:
  Module() {
    if (instance) ThrowModuleError(typeid(T), "is already running");
    instance = this;
  }
  ~Module() { instance = nullptr; }

 private:
  static inline Module* instance = nullptr;
};

}  // namespace engine
