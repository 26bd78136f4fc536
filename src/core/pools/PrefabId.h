#pragma once

#include "core/Prelude.h"

namespace game {

/// The templates of one era. `digits` are its universe and its place there: Era2_5Heavy is 1253.
#define ERA_PREFAB_IDS(Era, digits)                                                                  \
  Era##Melee = 1##digits##1, Era##Ranged = 1##digits##2, Era##Heavy = 1##digits##3,                  \
  Era##RangedShot = 2##digits##2, Era##HeavyShot = 2##digits##3, Era##PlayerBuilding = 3##digits##1, \
  Era##EnemyBuilding = 3##digits##2, Era##Decoration = 3##digits##3

/// Expands the eras before `NAMED_ENUM` takes the text of the list.
#define EXPANDED_NAMED_ENUM(...) NAMED_ENUM(__VA_ARGS__)

// clang-format off
/// The pooled object templates. Each is the file of that name in one of the folders of `PrefabsLookup`.
EXPANDED_NAMED_ENUM(PrefabId,
  None = 0,

  // The logic objects of units
  UnitPlayerMelee = 100, UnitPlayerRanged, UnitEnemyMelee = 110, UnitEnemyRanged,

  ERA_PREFAB_IDS(Era1_1, 11), ERA_PREFAB_IDS(Era1_2, 12), ERA_PREFAB_IDS(Era1_3, 13),
  ERA_PREFAB_IDS(Era1_4, 14), ERA_PREFAB_IDS(Era1_5, 15), ERA_PREFAB_IDS(Era1_6, 16),
  ERA_PREFAB_IDS(Era2_1, 21), ERA_PREFAB_IDS(Era2_2, 22), ERA_PREFAB_IDS(Era2_3, 23),
  ERA_PREFAB_IDS(Era2_4, 24), ERA_PREFAB_IDS(Era2_5, 25), ERA_PREFAB_IDS(Era2_6, 26),
  ERA_PREFAB_IDS(Era3_1, 31), ERA_PREFAB_IDS(Era3_2, 32), ERA_PREFAB_IDS(Era3_3, 33),
  ERA_PREFAB_IDS(Era3_4, 34), ERA_PREFAB_IDS(Era3_5, 35), ERA_PREFAB_IDS(Era3_6, 36),

  DestroyedBuilding = 3999,

  // Interface
  UiTutorialFinger = 4000, WorldUiTutorialFinger,
  HealthBar = 5000, PopupText, EmojiIndicator, UnitHealthBar,

  // Effects
  VfxHit = 6000, VfxHitHeavy, VfxSlash, VfxMuzzleFlash, VfxCannonSmoke, VfxExplosion, VfxProjectileDebris,
  VfxEnergyHit, VfxPlasmaHit,
  VfxDeath = 6100, VfxDeathEnhanced, VfxDeathMachine,
  VfxDamageDebris = 6150, VfxBuildingDestruction,
  VfxAppear = 6200, VfxUndeadRisen, VfxUndeadDeath,

  CollectedCoinResource = 7000,

  // The dungeon
  UnitUndeadMelee = 8000, UnitUndeadRanged,
  UndeadMelee = 8101, UndeadRanged, UndeadHeavy,
  UndeadRangedShot = 8202,
  UndeadPlayerBuilding = 8301, UndeadDecoration);
// clang-format on

#undef EXPANDED_NAMED_ENUM
#undef ERA_PREFAB_IDS

}  // namespace game
