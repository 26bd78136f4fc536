#pragma once

#include <cstdint>

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class SceneObject;

/// The points of the frame at which running components are called.
enum class FramePhase { FirstFrame, FixedStep, Frame, LateFrame, Count };

/// A piece of data and behaviour on a scene object, which owns it. It runs while it is enabled and its object
/// is active in the hierarchy.
class Component : public Trackable {
 public:
  virtual ~Component() = default;

  SceneObject& Object() const { return *object; }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool isOn);
  bool IsRunning() const { return isRunning; }

  /// Owns what should end when the component next stops running: subscribe with it in `OnEnable`, and there
  /// is nothing to undo in `OnDisable`.
  const Scope& WhileRunning() const { return runningScope; }

  /// The routine ends with `StopAllRoutines`, or when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine) {
    return engine::StartRoutine(routineScope, std::move(routine));
  }
  void StopAllRoutines() { routineScope.End(); }

 protected:
  /// Once, active or not, when the whole scene or template has been read. A `DataError` thrown here is
  /// reported with the component's place in its file.
  virtual void OnLoaded() {}
  /// Once, when the object first becomes active, and before any `OnEnable` of that activation.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. References to the object and its components still hold.
  virtual void OnDestroy() {}
  /// The object has a new parent or a new place among its siblings.
  virtual void OnMovedInTree(bool /*keptWorldPose*/) {}
  virtual void OnAppPause(bool /*isPaused*/) {}
  virtual void OnAppQuit() {}

  /// Once, before the component's first per-frame callback.
  virtual void OnFirstFrame() {}
  /// A component that does not override one of these three is dropped from that phase for good, so an
  /// override must not call the version of this class.
  virtual void OnFixedStep() { Ignore(FramePhase::FixedStep); }
  virtual void OnFrame() { Ignore(FramePhase::Frame); }
  virtual void OnLateFrame() { Ignore(FramePhase::LateFrame); }

 private:
  friend class ObjectBuilder;
  friend class SceneObject;
  friend class Scenes;

  static std::uint8_t Bit(FramePhase phase) { return 1 << static_cast<int>(phase); }
  void Ignore(FramePhase phase);
  bool Wants(FramePhase phase) const { return isRunning && !(ignoredPhases & Bit(phase)); }

  void CreateIfDue();
  void SyncRunning();
  void Run(FramePhase phase);

  SceneObject* object = nullptr;
  Scope runningScope;
  Scope routineScope;
  bool isEnabled = true;
  bool isCreated = false;
  bool isRunning = false;
  std::uint8_t ignoredPhases = 0;
  std::uint8_t listedPhases = 0;
};

}  // namespace engine
