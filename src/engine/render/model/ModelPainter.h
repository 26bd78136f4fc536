#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/RenderView.h"
#include "engine/render/model/Skeleton.h"

namespace engine {

class Model;

/// How one copy of a model is drawn.
struct ModelLook {
  std::string Palette;
  Color Tint = Color::White;
  Color Emission = Color::Black;
  Color Outline = Color::Clear;
  /// In world units.
  float OutlineWidth = 0;
};

/// Which triangles of a model to draw: all, those of the bones that never move by themselves, or the rest.
enum class ModelPart { Whole, Still, Moving };

/// Draws posed models into the current target: one call for a model, and one more for its outline.
class ModelPainter {
 public:
  /// A model that has not been drawn for this long, such as one of an era that the player has left, lets go
  /// of what it holds on the graphics card.
  static constexpr double SecondsKeptUnseen = 60;

  /// Needs a graphics context. It is kept among the assets, so it lives as long as the engine.
  static const ModelPainter& Get();
  static std::unique_ptr<ModelPainter> LoadAsset(const std::string&);

  ModelPainter();

  void Draw(const Model& model, const Mat4& toWorld, const Skeleton::Matrices& pose, const ModelLook& look,
            const RenderView& view, ModelPart part = ModelPart::Whole) const;
  /// Lets the model go of what it holds on the graphics card at once, as if it had gone unseen.
  void Release(const Model& model) const;

 private:
  struct Holder {
    const Model* Subject;
    double LastDrawn;
  };

  /// Once a frame.
  void ReleaseUnseen() const;

  Shader lit;
  Shader shadowed;
  Shader outline;
  /// The models that hold graphics, and when each was last drawn.
  mutable std::vector<Holder> holders;
  mutable std::int64_t releasedFrame = -1;
};

}  // namespace engine
