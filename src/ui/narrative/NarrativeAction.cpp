/*
 * Gives each action the shared progress and the current world, which its later steps can then use.
 */
#include "ui/narrative/NarrativeAction.h"

#include "core/entities/EntityExtensions.h"
#include "flow/save/SaveContents.h"

namespace game {

void NarrativeAction::Init() {
  NarrativeProgress = &Shared<game::NarrativeProgress>::Get();
  World = CurrentWorld();
}

}  // namespace game
