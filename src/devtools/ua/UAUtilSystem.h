#pragma once

#include <vector>

#include "core/System.h"

namespace engine {
class AlphaGroup;
}  // namespace engine

namespace game {

struct UAUtil {
  bool IsHudEnable = true;
};

/// In a UA build, gives the cheats console a button that hides and shows the whole HUD.
class UAUtilSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override {}
  void Destroy(EcsSystems&) override { RestoreHud(); }

  void SwitchUI();

 private:
  void HideHud();
  void RestoreHud();

  Filter<UAUtil> uaUtilsFilter;
  /// Kept, because an element may be switched off by the time that it has to be restored.
  std::vector<Ref<AlphaGroup>> hiddenGroups;
};

}  // namespace game
