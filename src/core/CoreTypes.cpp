#include "core/CoreTypes.h"

#include "core/Prelude.h"
#include "engine/scene/Loading.h"

namespace game {

void RegisterCoreTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace game
