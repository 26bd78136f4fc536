#include "ui/hud/IdlePaceSystem.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

/// Long enough for a panel that a touch opened to settle.
constexpr double CalmSeconds = 2;

}  // namespace

void IdlePaceSystem::Run(EcsSystems&) {
  if (!Input::Get().Touches().empty()) lastTouchTime = RealTime();
  const bool isAtBase = Shared<RuntimeData>::Get().GameplayState == GameplayState::Base;
  Platform::Get().IsIdle = isAtBase && RealTime() - lastTouchTime > CalmSeconds;
}

void IdlePaceSystem::Destroy(EcsSystems&) { Platform::Get().IsIdle = false; }

}  // namespace game
