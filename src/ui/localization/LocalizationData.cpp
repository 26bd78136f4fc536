/*
 * Looks up font sets and their looks, falling back to a default when there is no match.
 */
#include "ui/localization/LocalizationData.h"

#include <algorithm>

namespace game {

// The result points into `Attributes`, so it is valid only until that vector changes.
const FontAttributesData* FontData::FindLook(std::string_view fontLook) const {
  if (Attributes.empty()) return nullptr;
  const auto found = std::ranges::find(Attributes, fontLook, &FontAttributesData::FontLook);
  return found == Attributes.end() ? &Attributes.front() : &*found;
}

const FontData* LocalizationData::TryGetFontData(GameLanguage language) const {
  for (GameLanguage wanted : {language, GameLanguage::English}) {
    const auto found = std::ranges::find(fontDatas, wanted, &FontData::GameLanguage);
    if (found != fontDatas.end()) return &*found;
  }
  return nullptr;
}

}  // namespace game
