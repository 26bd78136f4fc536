#pragma once

#include <string>

#include "engine/animation/AnimationController.h"
#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/model/ModelPainter.h"

namespace engine {

class Model;
class TypeRegistry;

/// Draws a model in one call, posed by the `AnimationController` on its object or above.
class ModelRenderer final : public Drawable, public AnimationSetSource {
 public:
  STORED_FIELDS(Model, Palette, Tint, Emission)

  ModelRenderer() : Drawable(DrawQueue::Opaque) {}

  const AnimationSet* OwnAnimations() const override;
  void Draw(const RenderView& view, Batcher& batch) override;
  /// The bones that never move by themselves are still, unless the object moves or the model's look changes.
  std::optional<std::uint64_t> StillDigest() const override;
  void DrawPart(const RenderView& view, Batcher& batch, bool isStill) override;
  std::optional<Rect> MovingRect(const RenderView& view) const override;

  /// With none, nothing is drawn. A controller keeps the clips of the model that it found first.
  const engine::Model* Model = nullptr;
  /// The variant of the palette that the model wears: "Player" or "Enemy". Empty for the plain one.
  std::string Palette;
  /// Multiplies the model's colours.
  Color Tint = Color::White;
  /// Is added to the lit colours.
  Color Emission = Color::Black;

 private:
  ModelLook Look() const;
  const AnimationController* Controller() const;
  void Paint(const RenderView& view, Batcher& batch, ModelPart part) const;
};

/// Registers the components of this folder and offers the "portraits/" sprites.
void RegisterModelTypes(TypeRegistry& types);

}  // namespace engine
