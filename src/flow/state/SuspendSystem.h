#pragma once

namespace game {

/// A system that hears when the app is paused, when its mode is left and when the app quits.
class IEcsSuspendSystem {
 public:
  virtual void Suspend() = 0;

 protected:
  ~IEcsSuspendSystem() = default;
};

/// A system that hears when the app resumes.
class IEcsResumeSystem {
 public:
  virtual void Resume() = 0;

 protected:
  ~IEcsResumeSystem() = default;
};

}  // namespace game
