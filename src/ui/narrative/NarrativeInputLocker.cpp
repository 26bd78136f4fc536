/*
 * Locks the interface by switching the object of the lock button on and off. That object's active
 * flag is the only state, so IsLocked reads it and no separate field can disagree with it.
 */
#include "ui/narrative/NarrativeInputLocker.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

void NarrativeInputLocker::LockInput() { lockButton->Object().SetActive(true); }

void NarrativeInputLocker::UnlockInput() { lockButton->Object().SetActive(false); }

bool NarrativeInputLocker::IsLocked() const { return lockButton->Object().IsActive(); }

void NarrativeInputLocker::OnEnable() { lockButton->Clicked.Subscribe(WhileRunning(), OnLockButtonClick); }

void NarrativeInputLocker::OnLockButtonClick() { LogInfo("Skip!"); }

}  // namespace game
