#pragma once

#include <unordered_set>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "ui/screens/TutorialButtonId.h"
#include "ui/screens/UiScreen.h"

namespace engine {
class AudioMixerSnapshot;
class Button;
}  // namespace engine

namespace game {

/// A screen whose show or hide animation is being timed.
struct ProcessingScreenData {
  UiScreenType ScreenType{};
  Ref<game::UiScreen> UiScreen;
  float Duration = 0;
  float CurrentProcessingTime = 0;
};

/// Owns the screens below it, of which at most one is current, and the switch of all UI input.
class UiService final : public Component {
 public:
  STORED_FIELDS(normalMixerSnapshot, overlappingMenuMixerSnapshot)

  // Start-up and clean-up, in the order of their use

  void Init();
  void EnableAllScreens();
  void InitAllScreens();
  void DisableAllScreens();
  void ShutdownAllScreens();

  // Screens. A type that no screen answers is an error.

  /// Hides the current screen and shows this one; ignored while this one's show animation runs. No input
  /// answers until that animation has finished.
  void ChangeActiveScreen(UiScreenType type);
  void HideActiveScreen();
  /// A screen that is hiding is no longer current.
  UiScreenType CurrentScreenType() const;
  bool IsShowing(UiScreenType type) const;
  bool IsHiding(UiScreenType type) const;
  /// Null when the screen is not a `T`.
  template <class T>
  T* GetScreen(UiScreenType type) const {
    return dynamic_cast<T*>(&ScreenOf(type));
  }
  /// Times the animations; the mode's UI flow calls it once a frame.
  void ProcessScreens();

  // Input is on while no owner holds a block. An owner is any address, usually `this`.

  void DisableInput(const void* owner);
  void EnableInput(const void* owner);
  void ResetInput();
  bool IsInputEnabled() const { return isInputEnabled; }
  void SetInputEnabled(bool isOn);

  /// Null when no living button has the id.
  Button* FindTutorialButton(TutorialButtonId id) const;
  /// The first registration of an id wins, for as long as its button lives.
  void RegisterTutorialButton(TutorialButtonId id, Button& button);
  void UnregisterTutorialButton(TutorialButtonId id) { TutorialButtons.Remove(id); }

  OrderedMap<TutorialButtonId, Ref<Button>, TutorialButtonIdComparer> TutorialButtons;

 private:
  void OnLoaded() override;

  UiScreen& ScreenOf(UiScreenType type) const;
  void ShowActiveScreen();

  std::vector<Ref<UiScreen>> screens;
  const AudioMixerSnapshot* normalMixerSnapshot = nullptr;
  const AudioMixerSnapshot* overlappingMenuMixerSnapshot = nullptr;
  Ref<UiScreen> currentScreen;
  std::vector<ProcessingScreenData> showingScreens;
  std::vector<ProcessingScreenData> hidingScreens;
  std::unordered_set<const void*> inputBlockers;
  bool isInputEnabled = true;
};

}  // namespace game
