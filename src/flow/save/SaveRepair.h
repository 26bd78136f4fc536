#pragma once

namespace game {

struct SaveData;

/// Brings each impossible value of a loaded record into range, or drops its entry, with one log line for
/// each, so that no reader of the save has to distrust it. Needs the static data.
void RepairSaveData(SaveData& save);

}  // namespace game
