/*
 * Hides the HUD by setting alpha to 0, which leaves its elements active, and remembers the groups
 * it changed so that RestoreHud can bring them back. The on or off state lives in the UAUtil
 * entity that Init posts, so SwitchUI needs a UA build.
 */
#include "devtools/ua/UAUtilSystem.h"

#include "devtools/ua/ICheatsConsole.h"
#include "devtools/ua/UaData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "ui/hud/HudService.h"

namespace game {

void UAUtilSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  if (!Shared<UaData>::Get().IsUaBuildEnabled) return;
  Post(UAUtil{});
  if (auto* console = Shared<ICheatsConsole>::Find()) {
    console->AddCheats(*this, {{"SwitchUI", [this] { SwitchUI(); }}});
  }
}

void UAUtilSystem::SwitchUI() {
  bool& isHudEnable = GetComponent<UAUtil>(uaUtilsFilter->First()).IsHudEnable;
  isHudEnable = !isHudEnable;
  isHudEnable ? RestoreHud() : HideHud();
}

void UAUtilSystem::HideHud() {
  for (const auto& element : Shared<HudService>::Get().HudElements()) {
    SceneObject& object = element->Object();
    if (!object.IsActive()) continue;
    AlphaGroup* group = object.FindComponent<AlphaGroup>();
    // An element without a group is given one, which it keeps after the HUD is restored.
    hiddenGroups.emplace_back(group ? *group : object.AddComponent<AlphaGroup>())->Alpha = 0;
  }
}

void UAUtilSystem::RestoreHud() {
  // The exchange empties the list, so the call from Destroy does nothing if the HUD is already
  // back. Groups that are gone by now are skipped.
  for (const auto& group : std::exchange(hiddenGroups, {})) {
    if (group) group->Alpha = 1;
  }
}

}  // namespace game
