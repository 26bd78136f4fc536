#pragma once

#include <string_view>

#include "engine/base/Enum.h"

namespace game {

NAMED_ENUM(GameLanguage, English = 0, Russian = 1, German = 2, French = 3, Italian = 4, Spanish = 5,
           Portuguese = 6, Turkish = 7, Korean = 8, Japanese = 9, Indonesian = 10, Thai = 11, Vietnamese = 12,
           Malay = 13);

/// The language codes of the sheets and of the settings file. Not all are ISO codes.
struct GameLanguageKey {
  static constexpr std::string_view English = "en", Russian = "ru", German = "de", French = "fr",
                                    Italian = "it", Spanish = "es", Portuguese = "pt", Turkish = "tr",
                                    Korean = "kr", Japanese = "jp", Indonesian = "id", Thai = "th",
                                    Vietnamese = "vn", Malay = "my";
};

}  // namespace game
