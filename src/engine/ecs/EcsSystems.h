#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class EcsSystems;

/// A member of a system list. The subscriptions, tweens and routines that it owns end when the list does.
class EcsSystem : public Trackable {
 public:
  virtual ~EcsSystem() = default;

  virtual void PreInit(EcsSystems&) {}
  virtual void Init(EcsSystems&) {}
  virtual void Run(EcsSystems&) {}
  virtual void Destroy(EcsSystems&) {}
};

/// Owns systems; initialises and runs them in the order they were added, and destroys them in reverse.
class EcsSystems {
 public:
  explicit EcsSystems(std::string name = {}) : name(std::move(name)) {}

  const std::string& Name() const { return name; }

  /// Appends systems that are constructed without arguments.
  template <class... Systems>
  void Add() {
    (Add(std::make_unique<Systems>()), ...);
  }
  void Add(std::unique_ptr<EcsSystem> system) { systems.push_back(std::move(system)); }
  const std::vector<std::unique_ptr<EcsSystem>>& All() const { return systems; }

  /// Every `PreInit`, then every `Init`.
  void Init();
  void Run();
  /// Calls `Destroy` on the systems that were initialised and empties the list. Not from within `Run`.
  void Destroy();

 private:
  std::string name;
  std::vector<std::unique_ptr<EcsSystem>> systems;
  std::size_t initialisedCount = 0;
};

}  // namespace engine
