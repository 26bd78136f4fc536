#include "engine/render/model/Model.h"

#include "engine/animation/AnimationSet.h"
#include "engine/assets/Documents.h"
#include "engine/base/Strings.h"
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

const AnimationSet* LoadClips(const ModelStatement& line) {
  const std::string names = fmt::to_string(fmt::join(std::span(line.Words).subspan(1), " "));
  try {
    return LoadAsset<ModelClips>(names).Set.get();
  } catch (const MissingAssetError& error) {
    line.Fail(error.what(), names);
  }
}

}  // namespace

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

const Mesh& Model::MeshIn(const std::string& palette) const {
  if (const auto found = meshes.find(palette); found != meshes.end()) return found->second;
  const ModelGeometry geometry = Geometry(palette);
  Mesh mesh{Attribute::Float3, Attribute::Float3, Attribute::Float3, Attribute::Bytes4, Attribute::Float};
  mesh.Upload(geometry.Vertices, geometry.Indices);
  return meshes.emplace(palette, std::move(mesh)).first->second;
}

const Texture* Model::GroundShadows(Vec3 toSun) const {
  if (!shadows && script.ShadowReach > 0) {
    Bitmap picture = Geometry("").GroundShadows(toSun, script.ShadowReach);
    // The ground reads them at full size only, and only their alpha.
    shadows.emplace(picture.Size, 1, Texels::Alpha);
    shadows->Write({}, std::move(picture));
  }
  return shadows ? &*shadows : nullptr;
}

void Model::ReleaseGraphics() const {
  meshes.clear();
  shadows.reset();
}

}  // namespace engine
