#pragma once

#include "core/System.h"
#include "presentation/popups/PopupText.h"

namespace game {

/// Produces and animates the requested texts. Each is recycled when its `Lifetime` is over.
class PopupTextSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override { RemoveAllEntities(*requests); }

  /// Throws for `None`.
  static void AddTweenForText(PopupTextAnimationType type, int text, float duration);

 private:
  static int CreateText(const CreatePopupTextRequest& request);

  Filter<CreatePopupTextRequest> requests;
};

}  // namespace game
