#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Keeps the label of its object in the player's language and font. Without a known key the text stays.
class LocalizedLabel : public Component {
 public:
  STORED_FIELDS(LocalizationKey, FontAttribute)

  /// Does nothing until the localization service is there.
  void Localize();

  std::string LocalizationKey;
  /// One of `FontAttributeId`; any other takes the font set's first look.
  std::string FontAttribute;

 private:
  void OnLoaded() override;
  void OnEnable() override;

  Ref<Label> label;
};

class LocalizedUiLabel final : public LocalizedLabel {};
class LocalizedWorldLabel final : public LocalizedLabel {};

}  // namespace game
