/*
 * Writes the text and the font of the current language into a label. OnLoaded fetches the label
 * that Localize later writes to, and OnEnable ties Localize to the language event.
 */
#include "ui/localization/LocalizedLabel.h"

#include "core/Shared.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/widgets/Bindings.h"

namespace game {

namespace {

void ApplyFont(Label& label, const FontData& fontData, std::string_view fontLook) {
  label.SetFont(fontData.FontAsset);
  // Without a look only the font asset changes; the label keeps its material and spacing.
  if (const FontAttributesData* look = fontData.FindLook(fontLook)) {
    label.Style = look->Material;
    label.SetCharacterSpacing(look->CharacterSpacing);
  }
}

}  // namespace

void LocalizedLabel::OnLoaded() { label = Object().GetComponent<Label>(); }

void LocalizedLabel::OnEnable() {
  KeepFresh(
      WhileRunning(), [this] { Localize(); }, LocalizationSheets::Get().LanguageChanged);
}

void LocalizedLabel::Localize() {
  const auto* service = Shared<LocalizationService>::Find();
  if (!service) return;
  const auto& sheets = LocalizationSheets::Get();
  // An unknown key skips only the text, and the font below is still applied.
  if (sheets.HasKey(LocalizationKey)) label->SetText(sheets.Localize(LocalizationKey));
  if (const FontData* fontData = service->CachedFontData()) ApplyFont(*label, *fontData, FontAttribute);
}

}  // namespace game
