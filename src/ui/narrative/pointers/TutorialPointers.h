#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace game {

NAMED_ENUM(TutorialFingerDirection, None = 0, Diagonal = 10, Right = 20);
NAMED_ENUM(TutorialFingerType, None = 0, Tap = 1, Swipe = 2);
NAMED_ENUM(TutorialId, None = 0, SpawnUnit = 1, OpenUpgradeMenu = 10);
NAMED_ENUM(WorldUiTutorialButtonId, None = 0, BuildingButton = 1, KeyGeneratorBubbleButton = 5);

/// What the pointers of the scenes report themselves as.
namespace TutorialKeys {
inline constexpr const char* None = "";
inline constexpr const char* BuyUnit = "buy_unit";
inline constexpr const char* OpenUpgrades = "open_upgrades";
inline constexpr const char* BuyEnergyUpgrade = "buy_energy_upgrade";
}  // namespace TutorialKeys

/// The finger on a screen-space button. Its object marks the spot, about which the image turns and moves.
struct UiTutorialFinger {
  Ref<Image> FingerImage;
  STORED_FIELDS(FingerImage)
};

struct UiTutorialIndicator {
  Ref<UiRect> FingerTransform;
  engine::Tween Tween;
  STORED_FIELDS(FingerTransform)
};

struct CreateUiTutorialIndicatorRequest {};
struct DestroyUiTutorialIndicatorRequest {};

}  // namespace game
