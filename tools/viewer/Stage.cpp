/*
 * Builds a battle scene for one era and takes pictures of it. The constructor instantiates a
 * template, adds the land and then places each stored rank twice, once for either side. Shooting
 * switches the scene's cameras and captures through the global renderer; the timing repeats that
 * same path.
 */
#include "viewer/Stage.h"

#include <chrono>

#include "engine/base/Random.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/scene/Loading.h"

namespace viewer {

using namespace engine;

namespace {

/// Equal models side by side across the road, on the enemy's half; the player's half mirrors it.
struct Rank {
  STORED_FIELDS(Model, X, Zs, Shadow, Clip)

  std::string Model;
  float X = 0;
  std::vector<float> Zs;
  Vec2 Shadow;
  std::optional<std::string> Clip;
};

struct Battle {
  STORED_FIELDS(Ranks)

  std::vector<Rank> Ranks;
};

ModelRenderer& AddModel(SceneObject& parent, const std::string& name) {
  auto& renderer = SceneObject::Create(name, &parent).AddComponent<ModelRenderer>();
  // The renderer keeps only the address, so the loaded asset must outlive it.
  renderer.Model = &LoadAsset<Model>(name);
  return renderer;
}

void AddRank(SceneObject& parent, const std::string& era, const Rank& rank, float side) {
  for (float z : rank.Zs) {
    ModelRenderer& renderer = AddModel(parent, era + "/" + rank.Model);
    renderer.Palette = side < 0 ? "Player" : "Enemy";
    SceneObject& object = renderer.Object();
    // Side is 1 for the enemy and -1 for the player. Scaling the whole position turns it half
    // round the origin: X 3 and z 1 give (3, 0, 1) and (-3, 0, -1). The rotation below turns with
    // it, so the two halves face each other.
    object.SetPosition(Vec3(rank.X, 0, z) * side);
    object.SetRotation(LookRotation(AxisRight * -side));
    object.AddComponent<BlobShadow>().Size = rank.Shadow;
    // A rank without a clip gets no animation controller.
    if (!rank.Clip) continue;
    object.AddComponent<AnimationController>().CrossFade(AnimationHash(*rank.Clip), 0,
                                                         AnimationController::DefaultLayer, Random().Value());
  }
}

}  // namespace

Stage::Stage(const std::string& era) : root(LoadAsset<Template>("Viewer/Stage").Instantiate()) {
  AddModel(root, era + "/Land");
  for (const Rank& rank : LoadAsset<Battle>("Viewer/Battle").Ranks) {
    // Ranks with a clip go under "Armies", the others directly under the root.
    for (float side : {-1.0f, 1.0f}) AddRank(rank.Clip ? *root.FindChild("Armies") : root, era, rank, side);
  }
}

Bitmap Stage::Shoot(std::string_view camera) const {
  // Sets every camera anew, so shots can be taken in any order. A name that no camera has leaves
  // them all inactive.
  for (const auto& other : root.FindChild("Cameras")->Children()) other->SetActive(other->Name == camera);
  return Renderer::Get().Capture();
}

double Stage::MillisecondsPerFrame() const {
  constexpr int Frames = 30;
  // One shot before the clock starts keeps first-time work out of the average.
  Shoot("Battle");
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < Frames; ++i) Shoot("Battle");
  // The average includes the capture, not just the drawing: 600 ms for 30 shots gives 20.
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / Frames;
}

}  // namespace viewer
