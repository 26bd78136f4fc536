#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Gpu.h"
#include "engine/render/RenderView.h"
#include "engine/render/model/ModelGeometry.h"
#include "engine/render/model/ModelScript.h"
#include "engine/render/model/Skeleton.h"

namespace engine {

/// Coloured primitives on a rigid skeleton, from "models/<name>.model". Loading checks the whole text; the
/// triangles are made only when the model is first drawn. See docs/models.md.
class Model {
 public:
  static std::unique_ptr<Model> LoadAsset(const std::string& name);

  const engine::Skeleton& Skeleton() const { return skeleton; }
  /// Null for a model without clips.
  const AnimationSet* Animations() const { return animations; }

  /// Builds the triangles anew.
  ModelGeometry Geometry(std::string_view palette) const;

  // Only while drawing.

  const Mesh& MeshIn(const std::string& palette) const;
  /// Null unless the model has "shadows". They keep the direction of the sun that was first asked for.
  const Texture* GroundShadows(Vec3 toSun) const;
  float ShadowReach() const { return script.ShadowReach; }

  /// Whether triangles or shadows of the model are on the graphics card.
  bool HoldsGraphics() const { return !meshes.empty() || shadows; }
  /// Lets go of them; they are made again when the model is next drawn.
  void ReleaseGraphics() const;

 private:
  ModelScript script;
  engine::Skeleton skeleton;
  const AnimationSet* animations = nullptr;
  mutable std::map<std::string, Mesh> meshes;
  mutable std::optional<Texture> shadows;
};

}  // namespace engine
