/*
 * Holds the state of the running game and tells listeners when it changes. `Init` copies
 * resources, upgrade levels and opened dungeon difficulties out of the save, while the eras are
 * read from the save on each call. Stock changes go through the methods here, which raise
 * `ResourceUpdated`; a direct write to the map would leave listeners unaware. `Init` has to run
 * first, since it sets the pointers the other methods follow.
 */
#include "flow/state/RuntimeData.h"

#include "battle/dungeon/DungeonsData.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "flow/data/TimelinesData.h"
#include "flow/save/SaveData.h"

namespace game {
namespace {

/// Gives every member of the enumeration but `None` the same value.
template <class Key, class Value>
void FillWith(OrderedMap<Key, Value>& map, Value value) {
  // Cleared first, so that a repeated `Init` starts afresh instead of adding keys twice.
  map.Clear();
  for (Key key : EnumValuesButNone<Key>()) map.Add(key, value);
}

Camera* FindCamera(std::string_view name) {
  const SceneObject* object = Scenes::Get().FindObject(name);
  Camera* camera = object ? object->FindComponent<Camera>() : nullptr;
  // A missing camera is logged and yields null, so the caller's pointer may be empty.
  if (!camera) LogError("Camera with name {} {}", name, object ? "has no Camera component" : "not found");
  return camera;
}

}  // namespace

void RuntimeData::Init() {
  timelinesData = &Shared<TimelinesData>::Get();
  dungeonsData = &Shared<DungeonsData>::Get();
  saveData = &Shared<SaveData>::Get();
  MainCamera = FindCamera("MainCamera");
  UiCamera = FindCamera("UiCamera");

  FillWith(Resources, BigDouble::Zero);
  // The saved values overwrite the zeros, and a type absent from the save keeps its zero. The two
  // maps below are filled in the same way.
  for (const auto& [type, count] : saveData->Resources) Resources[type] = count;
  FillWith(UpgradeLevels, 0);
  for (const auto& [type, level] : saveData->Upgrades) UpgradeLevels[type] = level;
  FillWith(LastOpenedDungeonsDifficulties, DungeonDifficulty::First);
  for (const auto& [type, difficulty] : saveData->LastOpenedDungeonsDifficulties) {
    LastOpenedDungeonsDifficulties[type] = difficulty;
  }

  Shared<NarrativeProgress>::Set(saveData->NarrativeProgress, lifetime);
}

EraId RuntimeData::PlayerEraId() const {
  // The saved index is a position in the current timeline's list, not an era's id.
  return (*timelinesData)[saveData->TimelineIndex].ErasIds.at(saveData->PlayerEraIndex);
}

EraId RuntimeData::EnemyEraId() const {
  return (*timelinesData)[saveData->TimelineIndex].ErasIds.at(saveData->EnemyEraIndex);
}

void RuntimeData::IncrementResourceValue(ResourceType type, BigDouble value) {
  // There is no lower limit here, so spending should go through `TryDecrementResourceValue`, which
  // checks the stock first.
  Resources[type] += value;
  ResourceUpdated.Raise(type);
}

bool RuntimeData::TryDecrementResourceValue(ResourceType type, BigDouble value) {
  if (!CanDecrementResourceValue(type, value)) return false;
  // Spending is a negative increment, so it raises the same event as earning.
  IncrementResourceValue(type, -value);
  return true;
}

void RuntimeData::ChangeResourceValue(ResourceType type, BigDouble value) {
  // A negative value is stored as zero: -5 becomes 0. A value equal to the stock returns early
  // without an event.
  value = std::max(value, BigDouble::Zero);
  if (Resources[type] == value) return;
  Resources[type] = BigDouble::Round(value);
  ResourceUpdated.Raise(type);
}

void RuntimeData::SetCurrentUnits(std::vector<CurrentUnitData> units) {
  currentUnits = std::move(units);
  CurrentUnitsUpdated.Raise();
}

void RuntimeData::SetCurrentDungeonDifficulty(DungeonDifficulty difficulty) {
  currentDungeonDifficulty = difficulty;
  CurrentDungeonDifficultyUpdated.Raise();
}

bool RuntimeData::IsDungeonDifficultyFightNumberCanBeIncremented(bool isIgnoringLastOpened) const {
  // Two limits apply: the hardest difficulty opened so far, which the flag can lift, and the
  // dungeon's final step, which it cannot.
  if (!isIgnoringLastOpened &&
      currentDungeonDifficulty >= LastOpenedDungeonsDifficulties[CurrentDungeonType]) {
    return false;
  }
  return currentDungeonDifficulty < Dungeon(CurrentDungeonType).FinalStep();
}

bool RuntimeData::IsDungeonDifficultyFightNumberCanBeDecremented() const {
  return currentDungeonDifficulty > DungeonDifficulty::First;
}

void RuntimeData::IncrementCurrentDungeonDifficultyFightNumber(bool isIgnoringLastOpened) {
  // At the limit nothing changes and no event is raised.
  if (!IsDungeonDifficultyFightNumberCanBeIncremented(isIgnoringLastOpened)) return;
  SetCurrentDungeonDifficulty(Dungeon(CurrentDungeonType).StepAfter(currentDungeonDifficulty));
}

void RuntimeData::DecrementCurrentDungeonDifficultyFightNumber() {
  SetCurrentDungeonDifficulty(Dungeon(DungeonType::Undead).StepBefore(currentDungeonDifficulty));
}

void RuntimeData::IncrementLastOpenedDungeonDifficultyFightNumber(DungeonType type) {
  // A reference into the map, so the assignment below updates the entry in place. The difficulty
  // currently selected stays as it is.
  DungeonDifficulty& lastOpened = LastOpenedDungeonsDifficulties[type];
  lastOpened = Dungeon(type).StepAfter(lastOpened);
}

const BaseDungeonData& RuntimeData::Dungeon(DungeonType type) const {
  return *dungeonsData->DungeonSet[type];
}

}  // namespace game
