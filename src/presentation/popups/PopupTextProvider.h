/*
 * Fills the popup text component with the label found among the object's children, so that
 * PopupTextSystem can use it without a search.
 */
#pragma once

#include "core/entities/ComponentProvider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "presentation/popups/PopupText.h"

namespace game {

class PopupTextProvider final : public ComponentProvider<PopupText> {
 public:
  void Prepare(HybridEntity& hybridEntity) override {
    ComponentProvider::Prepare(hybridEntity);
    Component.TextLabel = Object().FindInChildren<Label>();
  }
};

}  // namespace game
