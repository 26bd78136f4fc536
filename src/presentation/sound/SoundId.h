#pragma once

#include "core/Prelude.h"

namespace game {

/// The keys of the sound table. `None` is silence; those from 100 up are for unit templates alone.
NAMED_ENUM(SoundId, None = 0, AxeHit = 1, PickHit = 2, ChainsawLong = 3, HumanHappy = 4, UiButtonBlock = 5,
           UiButtonActivated = 6, UiButtonDeactivated = 7, UiButtonBuilding = 8, UiButtonDoubleClick = 9,
           UnboxingStarPoof = 10, StartConstruction = 11, Goal = 12, GoalCompleted = 13, CoinLightSmall = 14,
           UiChestIntro = 15, UiChestTouchGround = 16, UiChestOpen = 17, UiChestAfterOpen = 18, UiCards = 19,
           UiCardIntro = 20, UiCardUpgrade = 21, UiFinalCardUpgrade = 22, UiStartBattle = 23,
           DestroyBuilding = 24, Hover = 25, CoinLightGroup = 26, ArrowHit = 27, BlasterGunSweep = 28,
           FireGunSingle = 29, HummerHit = 30, HeavyGun = 31, HeavyBlasterGunSweep = 32, SwordHit = 33,
           UnitDeath = 34, MachineDeath = 35, UiUndeadIntro = 36, UiZombieVoice = 37, UiQuestComplete = 38,
           CannonDeath = 39, RobotDeath = 40, ThrowProjectile = 41, UndeadHit = 42, UndeadRise = 43,
           PunchHit = 100, BeastAttack = 101, HeavyStomp = 102, EnergyBladeHit = 103, BallistaShot = 104,
           BlowgunShot = 105, MusketShot = 106, RivetShot = 107, FlameBurst = 108, BeastDeath = 109,
           StoneDeath = 110, UndeadDeath = 111);

}  // namespace game
