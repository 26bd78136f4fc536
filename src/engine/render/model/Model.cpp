#include "engine/render/model/Model.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/animation/AnimationSet.h"
#include "engine/assets/Documents.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/render/model/Assembly.h"

namespace engine {
namespace {

/// The files that a "clips" line names, each laid over those before it. Models with equal lines share one.
struct ModelClips {
  static std::unique_ptr<ModelClips> LoadAsset(const std::string& names) {
    Json merged = Json::Object{};
    for (std::string_view rest = names; !rest.empty();) {
      MergeDocument(merged, ReadExtendedDocument("models/clips/", TakeUntil(rest, ' ')));
    }
    return std::make_unique<ModelClips>(ModelClips{AnimationSet::FromDocument(merged)});
  }

  std::unique_ptr<AnimationSet> Set;
};

/// A vertex as the graphics card keeps it, in 28 bytes where a `ModelVertex` takes 44: the directions in
/// signed fractions of 8 bits. Every member takes four bytes at most, which the renderer fetches at full
/// speed.
struct PackedVertex {
  Vec3 Position;
  std::array<std::int8_t, 4> Normal;
  std::array<std::int8_t, 4> Outward;
  Pixel Paint;
  float Bone;
};
static_assert(sizeof(PackedVertex) == 28);

std::array<std::int8_t, 4> Fractions(Vec3 direction) {
  const Vec3 scaled = glm::round(glm::clamp(direction, -1.0f, 1.0f) * 127.0f);
  return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y),
          static_cast<std::int8_t>(scaled.z), 0};
}

const AnimationSet* LoadClips(const ModelStatement& line) {
  const std::string names = fmt::to_string(fmt::join(std::span(line.Words).subspan(1), " "));
  try {
    return LoadAsset<ModelClips>(names).Set.get();
  } catch (const MissingAssetError& error) {
    line.Fail(error.what(), names);
  }
}

}  // namespace

/// Packs the triangles for the graphics card piece by piece, the triangles of still bones first, each part in
/// its own order, and measures the bones at rest.
Mesh Model::MakeMesh(std::string_view palette) const {
  boneBoxes.assign(skeleton.Bones.size(),
                   {Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())});
  std::vector<PackedVertex> vertices;
  std::vector<std::uint32_t> indices, moving;
  ModelGeometry::ForEachPiece(Assembly::Of(script, palette).Pieces, [&](const ModelGeometry& piece) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const ModelVertex& vertex : piece.Vertices) {
      auto& [least, greatest] = boneBoxes[static_cast<int>(vertex.Bone)];
      least = glm::min(least, vertex.Position);
      greatest = glm::max(greatest, vertex.Position);
      vertices.push_back(
          {vertex.Position, Fractions(vertex.Normal), Fractions(vertex.Outward), vertex.Paint, vertex.Bone});
    }
    for (std::size_t corner = 0; corner < piece.Indices.size(); corner += 3) {
      const int bone = static_cast<int>(piece.Vertices[piece.Indices[corner]].Bone);
      auto& part = !animations && !IsMoving(bone) ? indices : moving;
      for (std::size_t i = corner; i < corner + 3; ++i) part.push_back(first + piece.Indices[i]);
    }
  });
  stillIndexCount = static_cast<int>(indices.size());
  indices.insert(indices.end(), moving.begin(), moving.end());
  moving = {};

  Mesh mesh{Attribute::Float3, Attribute::SignedBytes4, Attribute::SignedBytes4, Attribute::Bytes4,
            Attribute::Float};
  if (vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
    const std::vector<std::uint16_t> shortIndices(indices.begin(), indices.end());
    indices = {};
    mesh.Upload(vertices, shortIndices);
  } else {
    mesh.Upload(vertices, indices);
  }
  return mesh;
}

std::unique_ptr<Model> Model::LoadAsset(const std::string& name) {
  auto model = std::make_unique<Model>();
  model->script = ModelScript::Read(name);
  model->skeleton = Assembly::Of(model->script, "").Skeleton;
  if (model->script.Clips) model->animations = LoadClips(*model->script.Clips);
  return model;
}

ModelGeometry Model::Geometry(std::string_view palette) const {
  return ModelGeometry::Of(Assembly::Of(script, palette).Pieces);
}

bool Model::IsMoving(int bone) const {
  for (; bone >= 0; bone = skeleton.Bones[bone].Parent) {
    if (skeleton.Bones[bone].Motion.IsMoving) return true;
  }
  return false;
}

const Mesh& Model::MeshIn(const std::string& palette) const {
  if (const auto found = meshes.find(palette); found != meshes.end()) return found->second;
  Mesh mesh = MakeMesh(palette);
  ReturnFreedMemory();
  return meshes.emplace(palette, std::move(mesh)).first->second;
}

const Texture* Model::GroundShadows(Vec3 toSun) const {
  if (!shadows && script.ShadowReach > 0) {
    // The ground reads them at full size only, and only their alpha.
    shadows.emplace(Vec2Int(ModelGeometry::ShadowSize), 1, Texels::Alpha);
    shadows->WriteAlphas(
        ModelGeometry::GroundShadows(Assembly::Of(script, "").Pieces, toSun, script.ShadowReach));
    ReturnFreedMemory();
  }
  return shadows ? &*shadows : nullptr;
}

void Model::ReleaseGraphics() const {
  meshes.clear();
  shadows.reset();
}

}  // namespace engine
