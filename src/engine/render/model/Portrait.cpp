/*
 * Paints posed models into still pictures that serve as sprites. MakePortraitSprite matches a name
 * to a portrait kind and a model folder, and gives the sprite a function that calls Paint. Paint
 * poses the figures, measures them as the camera sees them, fits a view without perspective around
 * them, draws them off screen and reads the pixels back.
 */
#include "engine/render/model/Portrait.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/AnimationSet.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelPainter.h"

namespace engine {
namespace {

// The view reaches this far to both sides of the camera's plane through the world's origin; what
// lies further off is cut away.
constexpr float EyeDistance = 200;

struct PortraitKinds {
  static std::unique_ptr<PortraitKinds> LoadAsset(const std::string& path) {
    auto kinds = std::make_unique<PortraitKinds>();
    ReadValue(Assets::Get().ReadDocument(path), kinds->BySuffix, {});
    return kinds;
  }

  OrderedMap<std::string, Portrait> BySuffix;
};

const OrderedMap<std::string, Portrait>& Kinds() {
  return LoadAsset<PortraitKinds>("models/Portraits.json").BySuffix;
}

struct PosedFigure {
  const Model* Subject;
  std::string Palette;
  Mat4 ToWorld;
  Skeleton::Matrices Pose;
};

// A model that has clips must have the one the figure names, or a DataError is thrown. Without
// clips, only the bones' own motions at `Time` shape the pose.
PosedFigure PoseFigure(const PortraitFigure& figure, const std::string& folder) {
  const Model& model = LoadAsset<Model>(folder + figure.Model);
  const AnimationSet* clips = model.Animations();
  const AnimationClip* clip = clips ? clips->FindClip(AnimationHash(figure.Clip)) : nullptr;
  if (clips && !clip)
    throw DataError(fmt::format("{}{} has no clip \"{}\"", folder, figure.Model, figure.Clip));
  return {&model, figure.Palette,
          ComposeMatrix(figure.Position, AngleAxis(figure.Heading, AxisUp), Vec3(figure.Scale)),
          clip ? model.Skeleton().Pose(*clip, figure.Time) : model.Skeleton().Pose(nullptr, figure.Time)};
}

Rect Extent(const std::vector<PosedFigure>& figures, const Mat4& toCamera) {
  // Starts inside out, so that the first point replaces both corners.
  Rect extent{Vec2(EyeDistance), Vec2(-EyeDistance)};
  for (const PosedFigure& figure : figures) {
    for (const ModelVertex& vertex : figure.Subject->Geometry("").Vertices) {
      const Vec4 posed = figure.Pose[static_cast<int>(vertex.Bone)] * Vec4(vertex.Position, 1);
      const Vec2 point = toCamera * (figure.ToWorld * posed);
      extent = {glm::min(extent.Min, point), glm::max(extent.Max, point)};
    }
  }
  return extent;
}

// What follows a colon in a model's name is not part of its file: "Tank:Red" in the folder
// "Units/" asks for "models/Units/Tank.model".
bool HasModels(const Portrait& portrait, const std::string& folder) {
  return std::ranges::all_of(portrait.Figures, [&](const PortraitFigure& figure) {
    std::string_view name = figure.Model;
    return Assets::Get().HasFile(fmt::format("models/{}{}.model", folder, TakeUntil(name, ':')));
  });
}

}  // namespace

Bitmap Portrait::Paint(const std::string& folder, int samplesPerSide) const {
  std::vector<PosedFigure> posed;
  for (const PortraitFigure& figure : Figures) posed.push_back(PoseFigure(figure, folder));

  const Mat4 toCamera = glm::mat4_cast(glm::inverse(Rotation));
  const Rect extent = Frame ? *Frame : Extent(posed, toCamera);
  // The margin goes by the width on both axes, so it is as wide above as beside. At 256 by 256 and
  // 0.03 it takes 7.68 pixels a side and leaves 240.64.
  const Vec2 perPixel = extent.Size() / (Vec2(Size) - 2 * Margin * Size.x);
  // The larger ratio wins, which keeps pixels square and lets both directions fit: an extent of 2
  // by 1 gives a view about 2.13 units wide and high.
  const Vec2 half = Vec2(Size) * std::max(perPixel.x, perPixel.y) / 2.0f;
  const Vec2 low = extent.Center() - half, high = extent.Center() + half;
  RenderView view{glm::ortho(low.x, high.x, low.y, high.y, -EyeDistance, EyeDistance) * toCamera,
                  Rotation * Vec3(extent.Center(), -EyeDistance), Rotation, Size * samplesPerSide, Light};
  view.Light.ToSun = Normalized(Light.ToSun);

  // A model that holds nothing on the graphics card yet is one that the game does not show now, such as one
  // of an era ahead, so it lets go of its triangles and shadows again once it is painted.
  std::vector<const Model*> unheld;
  // Must come before the drawing, after which the models would hold graphics. A model that several
  // figures share is listed once.
  for (const PosedFigure& figure : posed) {
    if (!figure.Subject->HoldsGraphics() && std::ranges::find(unheld, figure.Subject) == unheld.end())
      unheld.push_back(figure.Subject);
  }
  const RenderTarget target(view.Size);
  target.DrawInto([&] {
    ClearColor(Color::Clear);
    ClearDepth();
    for (const PosedFigure& figure : posed) {
      // `2 * half.x` is the picture's width in world units, which turns the outline's fraction
      // into a length.
      const ModelLook look{
          .Palette = figure.Palette, .Outline = Outline, .OutlineWidth = OutlineWidth * 2 * half.x};
      ModelPainter::Get().Draw(*figure.Subject, figure.ToWorld, figure.Pose, look, view);
    }
  });
  Bitmap picture = samplesPerSide > 1 ? target.ReadPixels().Halved() : target.ReadPixels();
  for (const Model* model : unheld) ModelPainter::Get().Release(*model);
  return picture;
}

const Portrait& PortraitOfKind(const std::string& kind) { return Kinds()[kind]; }

std::unique_ptr<Sprite> MakePortraitSprite(const std::string& name) {
  // The first kind whose suffix ends the name and whose models are there wins; a match that lacks
  // models leaves the name to later kinds. With the suffix "Big", "TankBig" gives the folder
  // "Tank/".
  for (const auto& [suffix, portrait] : Kinds()) {
    if (!name.ends_with(suffix)) continue;
    const std::string folder = name.substr(0, name.size() - suffix.size()) + "/";
    if (!HasModels(portrait, folder)) continue;
    // The atlas halves the picture on a small screen, which takes the second sample.
    return std::make_unique<Sprite>(portrait.Size, [kind = &portrait, folder] {
      Bitmap picture = kind->Paint(folder, SpriteAtlas::Get().KeepsHalves() ? 1 : 2);
      // A screen that shows portraits paints several in one frame: each takes its target and the triangles
      // of the models that only it shows, and without this the next would come on top of them.
      ReturnFreedMemory();
      return picture;
    });
  }
  throw MissingAssetError(fmt::format("there are no models for the portrait {}", name));
}

}  // namespace engine
