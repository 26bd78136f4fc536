#pragma once

#include "core/Shared.h"
#include "support/EngineTest.h"
#include "ui/UiFrameworkTypes.h"

namespace game {

/// The engine with the interface's services and widgets, but without the game.
class UiFrameworkTest : public EngineTest {
 protected:
  UiFrameworkTest() { RegisterUiFrameworkTypes(TypeRegistry::Get()); }
  ~UiFrameworkTest() override { ResetSharedSlots(); }

  /// Builds a screen canvas with these children.
  SceneObject& BuildCanvas(const std::string& children, const std::string& moreComponents = "") {
    Build(R"({"Components": {"Camera": {"IsOrthographic": true}}})");
    return Build(R"({"Components": {"Canvas": {})" + moreComponents + R"(}, "Children": {)" + children +
                 "}}");
  }
};

}  // namespace game
