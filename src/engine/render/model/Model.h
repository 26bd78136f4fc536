#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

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
  /// Whether the bone moves by itself or with a bone above it.
  bool IsMoving(int bone) const;

  /// Builds the triangles anew.
  ModelGeometry Geometry(std::string_view palette) const;

  // Only while drawing.

  const Mesh& MeshIn(const std::string& palette) const;
  /// Of a mesh that was made: its first indices are those of the bones that never move by themselves, so that
  /// those can be drawn apart. None in a model with clips, which may move any bone.
  int StillIndexCount() const { return stillIndexCount; }
  /// Of a mesh that was made: the box around the points of each bone at rest, in the model's space; for a
  /// bone without points, a box whose least corner is above its greatest.
  std::span<const std::pair<Vec3, Vec3>> BoneBoxes() const { return boneBoxes; }
  /// Null unless the model has "shadows". They keep the direction of the sun that was first asked for.
  const Texture* GroundShadows(Vec3 toSun) const;
  float ShadowReach() const { return script.ShadowReach; }

  /// Whether triangles or shadows of the model are on the graphics card.
  bool HoldsGraphics() const { return !meshes.empty() || shadows; }
  /// Lets go of them; they are made again when the model is next drawn.
  void ReleaseGraphics() const;

 private:
  Mesh MakeMesh(std::string_view palette) const;

  ModelScript script;
  engine::Skeleton skeleton;
  const AnimationSet* animations = nullptr;
  mutable std::map<std::string, Mesh> meshes;
  mutable int stillIndexCount = 0;
  mutable std::vector<std::pair<Vec3, Vec3>> boneBoxes;
  mutable std::optional<Texture> shadows;
};

}  // namespace engine
