#pragma once

#include <array>

#include "ui/localization/GameLanguage.h"
#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

/// The three switches, the language and the publisher's two pages. Each switch is stored by its service.
class SettingsScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, closeButton, soundsToggle, musicToggle, vibrationToggle,
                          previousLanguageButton, nextLanguageButton, privacyPolicyButton, termOfUseButton)

  UiScreenType ScreenType() const override { return UiScreenType::Settings; }
  void Init() override;
  float Show() override;

  /// For buttons that a test build may add.
  static void TimeX1Button_OnClick();
  static void TimeX2Button_OnClick();

 private:
  /// What the arrows offer: every language that a start can choose, so that none is lost by a press.
  static constexpr std::array GameLanguages{GameLanguage::English, GameLanguage::Russian};

  void OnEnable() override;
  void ChooseLanguage(int index);

  Ref<Button> closeButton;
  Ref<Button> previousLanguageButton;
  Ref<Button> nextLanguageButton;
  Ref<Button> privacyPolicyButton;
  Ref<Button> termOfUseButton;
  Ref<Toggle> soundsToggle;
  Ref<Toggle> musicToggle;
  Ref<Toggle> vibrationToggle;
  /// -1 when the language in use is not on offer.
  int languageIndex = 0;
};

}  // namespace game
