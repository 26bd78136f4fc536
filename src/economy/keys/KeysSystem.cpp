/*
 * Loads the player's keys into `RuntimeData` at the start and refills them once the local reset
 * time has passed. The time of the next refill is kept in `SaveData`, so a refill that fell due
 * while the game was closed happens on the first run.
 */
#include "economy/keys/KeysSystem.h"

#include "economy/DailyReset.h"
#include "economy/keys/KeysData.h"
#include "flow/data/HudElementType.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"

namespace game {

void KeysSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  FillKeys();
  auto& resetTime = Shared<SaveData>::Get().NextKeysResetTimeLocal;
  // A new save has just received full counts, so its first refill is set for the next reset.
  if (!resetTime) resetTime = GetNextResetTime();
}

void KeysSystem::Run(EcsSystems&) {
  auto& resetTime = Shared<SaveData>::Get().NextKeysResetTimeLocal;
  BringBackFarReset("NextKeysResetTimeLocal", resetTime);
  // A missing time counts as due.
  if (!resetTime || LocalNow() >= *resetTime) ResetDailyKeys();
}

void KeysSystem::FillKeys() {
  auto& keys = Shared<RuntimeData>::Get().Keys;
  keys.Clear();
  for (const KeySaveContent& saved : Shared<SaveData>::Get().Keys) {
    keys.Add(saved.Type, {saved.Type, saved.FreeKeys, saved.AdsKeys, saved.AdditionalKeys});
  }
  // Saved counts were added first and win. Only a type that the save does not know starts with
  // full counts.
  for (const auto& [type, data] : Shared<KeysData>::Get().Keys) {
    if (!keys.Contains(type)) keys.Add(type, {type, data.MaxFreeKeysCount, data.MaxAdsKeysCount});
  }
}

void KeysSystem::ResetDailyKeys() {
  // Moving the time on is what keeps the refill from repeating on every run.
  Shared<SaveData>::Get().NextKeysResetTimeLocal = GetNextResetTime();
  auto& runtimeData = Shared<RuntimeData>::Get();
  for (auto& [type, keys] : runtimeData.Keys) {
    const KeyData& data = Shared<KeysData>::Get()[type];
    // Counts are set, not added to: with a maximum of 2 and 1 key left, the player has 2 and not
    // 3. Additional keys are left untouched.
    keys.FreeKeys = data.MaxFreeKeysCount;
    keys.AdsKeys = data.MaxAdsKeysCount;
  }
  // The tab asks for attention again.
  std::erase(runtimeData.FirstControlItemsOpen, HudElementType::Dungeons);
}

}  // namespace game
