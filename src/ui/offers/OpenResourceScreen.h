#pragma once

#include <vector>

#include "core/entities/Filter.h"
#include "engine/tween/Tween.h"
#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Graphic;
class Image;
class ParticleEffect;
}  // namespace engine

namespace game {

struct OpenResource;

/// One slot of the screen.
class OpenResourceItem final : public Component {
 public:
  STORED_FIELDS(resourceImage)

  Image& ResourceImage() const { return *resourceImage; }

 private:
  Ref<Image> resourceImage;
};

/// Shows the collection of the first `OpenResource` side by side, and lights up the new resource.
class OpenResourceScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, closeButton, items, itemVfx)

  UiScreenType ScreenType() const override { return UiScreenType::OpenResource; }
  float Show() override;

 private:
  static constexpr float BounceScale = 1.25f;
  static constexpr float BounceSeconds = 0.25f;
  static constexpr float CloseAlpha = 0.75f;
  static constexpr float CloseFadeSeconds = 0.5f;

  void OnEnable() override;
  void OnDisable() override;
  Graphic& CloseGraphic() const;
  /// Returns the seconds until it is over.
  float Highlight(OpenResourceItem& item, float delay);
  void CloseButton_OnClick();

  Ref<Button> closeButton;
  std::vector<Ref<OpenResourceItem>> items;
  Ref<ParticleEffect> itemVfx;
  Tween showSequence;
  Filter<OpenResource> requests;
};

}  // namespace game
