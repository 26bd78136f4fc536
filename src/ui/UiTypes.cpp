#include "ui/UiTypes.h"

#include "ui/UiFrameworkTypes.h"

namespace game {

void RegisterGameUiTypes(engine::TypeRegistry& types) { RegisterUiFrameworkTypes(types); }

}  // namespace game
