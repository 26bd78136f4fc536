/*
 * Starts the launch counter if needed and reports the launch, checking the state again after the
 * start because its callback may also mean failure.
 */
#include "sdk/analytics/FacebookProvider.h"

#include "engine/base/Log.h"

namespace game {

void FacebookProvider::Initialize(VelkaroSdkSettings&, std::function<void()>) {
  if (service->IsInitialized()) return service->ActivateApp();
  service->Initialize([this] {
    if (service->IsInitialized()) return service->ActivateApp();
    hasFailed = true;
    LogError("[Velkaro] Failed to Initialize the Facebook SDK");
  });
}

}  // namespace game
