/*
 * Plays a whole battle in the real game and checks that the return to the base clears up after it.
 * Effects must first have existed and then be gone, the enemy base must be back at its scale, and
 * pooled objects must have lost their glow and returned to their pools.
 */
#include "battle/session/Battlefield.h"
#include "battle/units/Unit.h"
#include "core/entities/HybridEntity.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/scene/Scenes.h"
#include "presentation/appear/Vfx.h"
#include "presentation/bounce/Bounce.h"
#include "presentation/emoji/Emoji.h"
#include "presentation/healthbars/HealthBar.h"
#include "presentation/popups/PopupText.h"
#include "support/GameTest.h"

namespace game {
namespace {

using AfterBattleTest = GameTest;

TEST_F(AfterBattleTest, NothingIsLeftOnTheFieldAndNoPooledObjectKeepsAGlowAScaleOrABar) {
  Start();
  RunFrames(3);
  Runtime().NextGameplayState = GameplayState::Battle;
  RunFrames(2);
  // Held from before the battle, so that the same transform is compared afterwards.
  const Ref enemyBase = GetComponent<Bounce>(Filter<EnemyBuilding>()->First()).TargetTransform;
  const Vec3 restingScale = enemyBase->LocalScale();
  // Five of each of the first three units, as `i % 3` runs through 0, 1 and 2.
  for (int i = 0; i < 15; ++i) Post(SpawnUnitRequest{Runtime().CurrentUnits().at(i % 3).UnitData});
  RunUntil([] { return Runtime().GameplayState == GameplayState::BattleEnd; }, 120);
  RunFrames(2);
  // Without effects at the end of the battle, the zeros below would prove nothing.
  EXPECT_GT(Filter<EmojiIndicator>()->Count(), 0);
  EXPECT_GT(Filter<Vfx>()->Count(), 0);

  RunUntil([] { return Runtime().GameplayState == GameplayState::Base; });
  RunFrames(2);
  EXPECT_EQ(Filter<EmojiIndicator>()->Count(), 0);
  EXPECT_EQ(Filter<Vfx>()->Count(), 0);
  EXPECT_EQ(Filter<PopupText>()->Count(), 0);
  EXPECT_EQ(Filter<HealthBarIndicator>()->Count(), Filter<Building>()->Count());

  EXPECT_EQ(enemyBase->LocalScale(), restingScale);
  // Objects resting in a pool may be inactive, and a plain search could miss them.
  for (const ModelRenderer* model : Scenes::Get().FindAll<ModelRenderer>(Inactive::Include)) {
    EXPECT_EQ(model->Emission, Color::Black) << model->Object().Path();
  }
  for (const HybridEntity* object : Scenes::Get().FindAll<HybridEntity>(Inactive::Include)) {
    // What remains came from a pool and has no entity, so it must hang under its pool again.
    if (object->IndexInPool == HybridEntity::NotInPool || object->Entity() != EcsEntity::None) continue;
    EXPECT_THAT(object->Object().Parent()->Name, testing::StartsWith("Pool-")) << object->Object().Path();
  }
}

}  // namespace
}  // namespace game
