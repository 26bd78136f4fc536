/*
 * Joins the application's version and the configured build version on the first frame: "1.2" and
 * 34 give "v1.2.34".
 */
#include "ui/widgets/GameVersionLabel.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Version.h"
#include "engine/ui/Label.h"
#include "flow/data/RuntimeConfig.h"

namespace game {

void GameVersionLabel::OnFirstFrame() {
  const auto& config = LoadAsset<RuntimeConfig>("RuntimeConfig");
  versionLabel->SetText(fmt::format("v{}.{}", ApplicationVersion(), config.BuildVersion));
}

}  // namespace game
