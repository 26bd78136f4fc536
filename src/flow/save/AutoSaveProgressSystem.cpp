/*
 * Adds up frame time and posts a save request each time 15 seconds have been reached.
 */
#include "flow/save/AutoSaveProgressSystem.h"

#include "flow/save/SaveProgressRequest.h"

namespace game {

void AutoSaveProgressSystem::Run(EcsSystems&) {
  currentAutoSaveTime += FrameTime();
  if (currentAutoSaveTime < IntervalInSeconds) return;
  // Any excess is dropped: reaching 15.02 restarts at 0, not at 0.02.
  currentAutoSaveTime = 0;
  Post(SaveProgressRequest{});
}

}  // namespace game
