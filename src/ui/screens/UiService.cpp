/*
 * Opens and closes screens, times their animations and decides whether the UI takes input. A
 * screen moves from current to hiding, and its object is deactivated only when ProcessScreens
 * finds the hide time used up. Each animation blocks input under the screen's own address, and the
 * end of the timing lifts that block. At scene start, the objects have to be enabled before
 * InitAllScreens, since a screen's Init expects an active object.
 */
#include "ui/screens/UiService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Clock.h"
#include "engine/ui/TouchRouter.h"
#include "ui/screens/UiTutorialButton.h"

namespace game {

namespace {

constexpr float SnapshotBlendSeconds = 0.25f;

bool Holds(const std::vector<ProcessingScreenData>& list, UiScreenType type) {
  return std::ranges::find(list, type, &ProcessingScreenData::ScreenType) != list.end();
}

/// Moves the entries on by a frame, and takes out the screens whose time is up, the last first.
std::vector<Ref<UiScreen>> TakeFinished(std::vector<ProcessingScreenData>& list) {
  std::vector<Ref<UiScreen>> finished;
  // Runs backwards so that erasing an entry shifts only those already visited. A screen with a
  // duration of 0 is taken out on the first call.
  for (auto i = std::ssize(list) - 1; i >= 0; --i) {
    list[i].CurrentProcessingTime += FrameTime();
    if (list[i].CurrentProcessingTime < list[i].Duration) continue;
    finished.push_back(list[i].UiScreen);
    list.erase(list.begin() + i);
  }
  return finished;
}

}  // namespace

void UiService::OnLoaded() {
  for (UiScreen* screen : Object().FindAllInChildren<UiScreen>(Inactive::Include))
    screens.emplace_back(screen);
}

void UiService::Init() {
  showingScreens.reserve(screens.size());
  hidingScreens.reserve(screens.size());
}

void UiService::EnableAllScreens() {
  for (const auto& screen : screens) screen->Object().SetActive(true);
}

void UiService::InitAllScreens() {
  for (const auto& screen : screens) screen->Init();
  TutorialButtons.Clear();
  for (auto* marked : Object().FindAllInChildren<UiTutorialButton>(Inactive::Include)) {
    // Init finds the Button component, so it has to come before the registration that dereferences
    // it.
    marked->Init();
    RegisterTutorialButton(marked->TutorialButtonId, *marked->Button);
  }
}

void UiService::DisableAllScreens() {
  currentScreen = nullptr;
  // What the last scene left unfinished must not pass for a screen that is still active.
  showingScreens.clear();
  hidingScreens.clear();
  for (const auto& screen : screens) screen->Object().SetActive(false);
}

void UiService::ShutdownAllScreens() {
  // Hides the open screen before the shutdowns, so that its Hide still runs on a working screen
  // and the normal sound mix returns.
  HideActiveScreen();
  for (const auto& screen : screens) screen->Shutdown();
}

UiScreen& UiService::ScreenOf(UiScreenType type) const {
  for (const auto& screen : screens) {
    if (screen->ScreenType() == type) return *screen;
  }
  throw std::out_of_range(fmt::format("Screen with type {0} not found", type));
}

// None as soon as hiding starts, not when it ends; this is what lets PresentScreen go on while the
// hide animation still plays.
UiScreenType UiService::CurrentScreenType() const {
  return currentScreen ? currentScreen->ScreenType() : UiScreenType::None;
}

bool UiService::IsShowing(UiScreenType type) const { return Holds(showingScreens, type); }
bool UiService::IsHiding(UiScreenType type) const { return Holds(hidingScreens, type); }

void UiService::ChangeActiveScreen(UiScreenType type) {
  if (IsShowing(type)) return;
  HideActiveScreen();
  currentScreen = ScreenOf(type);
  // A screen reopened while it hides is still active, so its object needs no switching on. Its
  // entry must go, or ProcessScreens would deactivate the reopened screen when the old hide time
  // ran out. The block lifted here is set again at once by ShowActiveScreen.
  if (std::erase_if(hidingScreens, [type](const auto& entry) { return entry.ScreenType == type; })) {
    EnableInput(currentScreen.Get());
  } else {
    currentScreen->Object().SetActive(true);
  }
  ShowActiveScreen();
}

void UiService::ShowActiveScreen() {
  if (!currentScreen || IsShowing(CurrentScreenType())) return;
  UiScreen& screen = *currentScreen;
  // Whatever a finger does while the screen pops up was aimed at what lay there before, so nothing answers.
  DisableInput(&screen);
  showingScreens.push_back({screen.ScreenType(), screen, screen.Show()});
  if (screen.IsOverlapping) overlappingMenuMixerSnapshot->TransitionTo(SnapshotBlendSeconds);
}

void UiService::HideActiveScreen() {
  if (!currentScreen || IsHiding(CurrentScreenType())) return;
  UiScreen& screen = *currentScreen;
  DisableInput(&screen);
  hidingScreens.push_back({screen.ScreenType(), screen, screen.Hide()});
  if (screen.IsOverlapping) normalMixerSnapshot->TransitionTo(SnapshotBlendSeconds);
  currentScreen = nullptr;
}

void UiService::ProcessScreens() {
  for (const auto& screen : TakeFinished(showingScreens)) {
    // One that was closed while it appeared keeps its block, or its buttons would answer on its way out.
    if (!IsHiding(screen->ScreenType())) EnableInput(screen.Get());
  }
  for (const auto& screen : TakeFinished(hidingScreens)) {
    screen->Object().SetActive(false);
    EnableInput(screen.Get());
  }
}

void UiService::DisableInput(const void* owner) {
  // The set holds an owner once however often it blocks, so a single EnableInput releases it. With
  // one screen hiding and another showing there are two owners, and input returns only after both
  // have let go.
  inputBlockers.insert(owner);
  SetInputEnabled(false);
}

void UiService::EnableInput(const void* owner) {
  inputBlockers.erase(owner);
  SetInputEnabled(inputBlockers.empty());
}

void UiService::ResetInput() {
  // Drops the blocks of all owners; a later EnableInput from one of them erases nothing and does
  // no harm.
  inputBlockers.clear();
  SetInputEnabled(true);
}

void UiService::SetInputEnabled(bool isOn) {
  // Stores the new state and touches the router only on a change. The blockers are left alone, so
  // the next DisableInput or EnableInput decides anew.
  if (std::exchange(isInputEnabled, isOn) != isOn) TouchRouter::Get().IsEnabled = isOn;
}

void UiService::RegisterTutorialButton(TutorialButtonId id, Button& button) {
  // An entry whose button has been destroyed counts as not found, so a new button can take over
  // its id.
  if (!FindTutorialButton(id)) TutorialButtons.Set(id, button);
}

Button* UiService::FindTutorialButton(TutorialButtonId id) const {
  const Ref<Button>* button = TutorialButtons.Find(id);
  return button ? button->Get() : nullptr;
}

}  // namespace game
