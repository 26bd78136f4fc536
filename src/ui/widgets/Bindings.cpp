/*
 * Ties callbacks to events for as long as an owner lasts, adding a click sound or a filter on the
 * resource that changed.
 */
#include "ui/widgets/Bindings.h"

#include "core/Shared.h"
#include "engine/ui/Button.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/screens/UiService.h"

namespace game {

void OnClick(const Trackable& owner, Button& button, std::function<void()> action, SoundId sound) {
  button.Clicked.Subscribe(owner, [sound, action = std::move(action)] {
    if (sound != SoundId::None) SoundHelper::PlayUiSound(sound);
    action();
  });
}

void CloseScreenOnClick(const Trackable& owner, Button& button) {
  OnClick(owner, button, [] { Shared<UiService>::Get().HideActiveScreen(); });
}

void KeepFresh(const Trackable& owner, const std::function<void()>& refresh, ResourceType resource) {
  // The event reports changes of other resources too, hence the comparison. The callback is copied
  // into the listener, so callers may pass a temporary.
  Shared<RuntimeData>::Get().ResourceUpdated.Subscribe(owner, [refresh, resource](ResourceType changed) {
    if (changed == resource) refresh();
  });
  refresh();
}

}  // namespace game
