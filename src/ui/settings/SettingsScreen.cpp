/*
 * Lets the player switch sound, music and vibration, choose a language and open the legal links.
 * Init copies the services' states into the toggles, and Show looks up the current language, from
 * which the two arrow buttons step. Changes go straight to the services, so closing the screen has
 * nothing to apply.
 */
#include "ui/settings/SettingsScreen.h"

#include <algorithm>

#include "core/Shared.h"
#include "engine/base/Clock.h"
#include "engine/ui/Toggle.h"
#include "outside/Links.h"
#include "presentation/haptics/VibrationService.h"
#include "presentation/music/MusicService.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/sound/SoundService.h"
#include "sdk/VelkaroSdkCore.h"
#include "sdk/settings/VelkaroSdkSettings.h"
#include "ui/localization/LocalizationService.h"
#include "ui/widgets/Bindings.h"

namespace game {
namespace {

template <class Service>
void SwitchOnToggle(const Trackable& owner, Toggle& toggle) {
  toggle.Changed.Subscribe(owner, [](bool isOn) {
    Service& service = Shared<Service>::Get();
    isOn ? service.TurnOn() : service.TurnOff();
    // Asked for after the switch, so the click comes under the new sound setting.
    SoundHelper::PlayUiSound(SoundId::UiButtonDoubleClick);
  });
}

}  // namespace

void SettingsScreen::Init() {
  UiScreenWithAnimation::Init();
  // Set silently, or filling in the toggles would call the services and play the click sound.
  soundsToggle->SetOnSilently(Shared<SoundService>::Get().IsSoundsOn());
  musicToggle->SetOnSilently(Shared<MusicService>::Get().IsMusicOn());
  vibrationToggle->SetOnSilently(Shared<VibrationService>::Get().IsVibrationOn());
}

float SettingsScreen::Show() {
  const auto found =
      std::ranges::find(GameLanguages, Shared<LocalizationService>::Get().ChoosingGameLanguage());
  // At -1, for a language not in the list, the next button leads to the first entry and the
  // previous one to the last.
  languageIndex = found == GameLanguages.end() ? -1 : static_cast<int>(found - GameLanguages.begin());
  return UiScreenWithAnimation::Show();
}

void SettingsScreen::OnEnable() {
  const Scope& owner = WhileRunning();
  CloseScreenOnClick(owner, *closeButton);
  SwitchOnToggle<SoundService>(owner, *soundsToggle);
  SwitchOnToggle<MusicService>(owner, *musicToggle);
  SwitchOnToggle<VibrationService>(owner, *vibrationToggle);
  OnClick(owner, *previousLanguageButton, [this] { ChooseLanguage(languageIndex - 1); });
  OnClick(owner, *nextLanguageButton, [this] { ChooseLanguage(languageIndex + 1); });
  OnClick(owner, *privacyPolicyButton,
          [] { outside::OpenLink(VelkaroSdkCore::VelkaroSdkSettings().privacyPolicyLink); });
  OnClick(owner, *termOfUseButton,
          [] { outside::OpenLink(VelkaroSdkCore::VelkaroSdkSettings().termsOfServiceLink); });
}

void SettingsScreen::ChooseLanguage(int index) {
  constexpr int Count = GameLanguages.size();
  // Wraps round at both ends: with 5 languages, 5 becomes 0 and -1 becomes 4. Negative values are
  // handled apart because % keeps the sign in C++, so -1 % 5 is -1.
  languageIndex = index < 0 ? Count - 1 : index % Count;
  Shared<LocalizationService>::Get().SetLocalization(GameLanguages[languageIndex]);
}

void SettingsScreen::TimeX1Button_OnClick() { Clock::Get().TimeScale = 1; }

void SettingsScreen::TimeX2Button_OnClick() { Clock::Get().TimeScale = 2.5f; }

}  // namespace game
