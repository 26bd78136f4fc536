#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace outside {

/// Puts the label beside it into the device's language, when it has a text for that. Outside services bring
/// their own words, as they speak before the game has chosen a language.
class DeviceLanguageText final : public engine::Component {
 public:
  STORED_FIELDS(texts)

 private:
  void OnEnable() override;

  /// By language code.
  engine::OrderedMap<std::string, std::string> texts;
};

}  // namespace outside
