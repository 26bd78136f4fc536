/*
 * Builds the engine's modules and drives them through each frame in a fixed order: device events,
 * input, due tasks, simulation, animation, layout, drawing and sound. Scenes are called at several
 * phases in between, so each phase sees the results of the steps before it. Pausing stops the
 * frame right after device events, which keeps a resume or quit event able to get through.
 */
#include "engine/Engine.h"

#include "engine/animation/Animations.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/Tasks.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/TouchRouter.h"

namespace engine {

/// A module may use those above it until it is destroyed.
struct Engine::Modules {
  Modules(const Platform& platform, std::vector<std::filesystem::path> assetFolders)
      : tasks(platform.HasWindow()),
        preferences(platform.DataFolder() / "Preferences.json"),
        assets(std::move(assetFolders)) {}

  Clock clock;
  Tasks tasks;
  Preferences preferences;

  TypeRegistry types;

  SpriteAtlas atlas;
  Assets assets;

  Input input;
  Renderer renderer;

  Physics physics;
  Audio audio;

  Tweens tweens;

  Routines routines;

  Animations animations;

  Canvases canvases;
  TouchRouter touchRouter;

  // Declared last and so destroyed first, while the modules that components use still exist.
  Scenes scenes;
};

Engine::Engine(Platform& platform, std::vector<std::filesystem::path> assetFolders)
    : platform(platform), modules(std::make_unique<Modules>(platform, std::move(assetFolders))) {
  Random() = RandomStream(platform.RandomSeed());
  RegisterRenderTypes(modules->types);
  RegisterAnimationTypes(modules->types);
  RegisterUiTypes(modules->types);
}

// Unloads while `modules` is still whole, so that components can reach the other modules as they
// are destroyed.
Engine::~Engine() { modules->scenes.UnloadAll(); }

void Engine::RunFrame() {
  Modules& m = *modules;
  const float elapsed = platform.AwaitFrame();
  HandleDeviceEvents();
  // Leaves before the clock takes `elapsed`, so time spent paused does not count as game time.
  if (isPaused) return;
  m.clock.BeginFrame(elapsed);

  // Input comes first, so that a click lands before any system runs.
  m.input.BeginFrame();
  m.touchRouter.Route();
  m.tasks.RunDue();

  m.scenes.RunPhase(FramePhase::FirstFrame);

  // Runs as many fixed steps as the clock has due, which may be none or several in one frame.
  while (m.clock.TakeFixedStep()) {
    m.scenes.RunPhase(FramePhase::FixedStep);
    m.physics.Step();
  }
  // Covers the part of a step left over, so that motion looks smooth between fixed steps.
  m.physics.Interpolate(m.clock.FixedStepFraction());

  m.scenes.RunPhase(FramePhase::Frame);

  m.tweens.Step();

  m.routines.StepDue();

  m.animations.Step();

  m.scenes.RunPhase(FramePhase::LateFrame);

  // Layout follows the late phase and precedes drawing, so changes made by components this frame
  // are shown in it.
  m.canvases.UpdateLayout();
  m.renderer.PresentFrame();
  m.audio.Update();

  m.routines.StepEndOfFrame();
  // Destroyed objects are freed at the very end, when the frame's phases and routines have
  // finished with them.
  m.scenes.FreeDestroyed();
}

void Engine::HandleDeviceEvents() {
  for (const DeviceEvent& event : platform.Events) {
    switch (event.Type) {
      case DeviceEvent::Kind::Pause: SetPaused(true); break;
      case DeviceEvent::Kind::Resume: SetPaused(false); break;
      case DeviceEvent::Kind::Quit: isQuitRequested = true; break;
      default:
        // Events are handled in order, so a touch after a pause in the same batch is dropped,
        // while one after a resume is kept.
        if (!isPaused) modules->input.Post(event);
    }
  }
  platform.Events.clear();
}

void Engine::SetPaused(bool isNowPaused) {
  // A repeated pause or resume stops here, so components are told of real changes only.
  if (std::exchange(isPaused, isNowPaused) == isNowPaused) return;
  if (isPaused) modules->input.Interrupt();
  modules->audio.SetPaused(isPaused);
  // A player who changes the device's time zone leaves the game to do so.
  if (!isPaused) DateTime::ReadTimeZone();
  // Comes after the time zone is read, since a component may convert local times on resume, as
  // `ShopService` does.
  modules->scenes.NotifyPause(isPaused);
}

void Engine::Quit() {
  // Components hear of the quit while they still exist; unloading first would leave none to tell.
  modules->scenes.NotifyQuit();
  modules->scenes.UnloadAll();
}

}  // namespace engine
