/*
 * Checks that the daily reset refills free and ad keys to their maximum, without adding to what is
 * left, and leaves additional keys alone.
 */
#include "economy/DailyReset.h"
#include "economy/keys/KeysData.h"
#include "support/GameTest.h"

namespace game {
namespace {

using KeysTest = GameTest;

TEST_F(KeysTest, DailyKeysComeBackAtFiveWithoutPilingUp) {
  Start();
  const KeyData& daily = Shared<KeysData>::Get()[KeyType::UndeadKey];
  KeyRuntimeData& keys = Runtime().Keys[KeyType::UndeadKey];
  EXPECT_EQ(keys.GetAllKeysCount(), daily.MaxFreeKeysCount + daily.MaxAdsKeysCount);
  keys = {.KeyType = KeyType::UndeadKey, .FreeKeys = 1, .AdsKeys = 0, .AdditionalKeys = 9};

  // Stops two seconds before the reset: one second later nothing has changed, three seconds later
  // the keys are back.
  player.MoveClock((GetNextResetTime() - LocalNow()).TotalHours() - 2.0 / 3600);
  RunSeconds(1);
  EXPECT_EQ(keys.FreeKeys, 1);

  RunSeconds(2);
  EXPECT_EQ(keys.FreeKeys, daily.MaxFreeKeysCount);
  EXPECT_EQ(keys.AdsKeys, daily.MaxAdsKeysCount);
  EXPECT_EQ(keys.AdditionalKeys, 9);
  // Today's midnight plus 29 hours is five o'clock tomorrow.
  EXPECT_EQ(Save().NextKeysResetTimeLocal, LocalNow().Date().AddHours(24 + 5));
}

}  // namespace
}  // namespace game
