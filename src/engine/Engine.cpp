#include "engine/Engine.h"

#include "engine/animation/Animations.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// A module may use those above it until it is destroyed.
struct Engine::Modules {
  explicit Modules(std::vector<std::filesystem::path> assetFolders) : assets(std::move(assetFolders)) {}

  Clock clock;

  TypeRegistry types;

  Assets assets;

  Physics physics;
  Audio audio;

  Tweens tweens;

  Routines routines;

  Animations animations;

  Scenes scenes;
};

Engine::Engine(Platform& platform, std::vector<std::filesystem::path> assetFolders)
    : platform(platform), modules(std::make_unique<Modules>(std::move(assetFolders))) {
  Random() = RandomStream(platform.RandomSeed());
  RegisterAnimationTypes(modules->types);
}

Engine::~Engine() { modules->scenes.UnloadAll(); }

void Engine::RunFrame() {
  Modules& m = *modules;
  const float elapsed = platform.AwaitFrame();
  if (isPaused) return;
  m.clock.BeginFrame(elapsed);

  // Input comes first, so that a click lands before any system runs.

  m.scenes.RunPhase(FramePhase::FirstFrame);

  while (m.clock.TakeFixedStep()) {
    m.scenes.RunPhase(FramePhase::FixedStep);
    m.physics.Step();
  }
  m.physics.Interpolate(m.clock.FixedStepFraction());

  m.scenes.RunPhase(FramePhase::Frame);

  m.tweens.Step();

  m.routines.StepDue();

  m.animations.Step();

  m.scenes.RunPhase(FramePhase::LateFrame);

  m.audio.Update();

  m.routines.StepEndOfFrame();
  m.scenes.FreeDestroyed();
}

void Engine::SetPaused(bool isNowPaused) {
  if (std::exchange(isPaused, isNowPaused) == isNowPaused) return;
  modules->audio.SetPaused(isPaused);
  modules->scenes.NotifyPause(isPaused);
}

void Engine::Quit() {
  modules->scenes.NotifyQuit();
  modules->scenes.UnloadAll();
}

}  // namespace engine
