/*
 * Draws a posed model with one of two lighting shaders, then again with a third if it has an
 * outline, and tracks which models hold graphics. Draw packs the bone matrices into rows, notes
 * the model as a holder, has it make or find its mesh and draws the range of indices for the
 * wanted part. The list of holders is shared with Release and ReleaseUnseen, which let models go
 * at once or after a time without drawing.
 */
#include "engine/render/model/ModelPainter.h"

#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"
#include "engine/render/model/Model.h"

namespace engine {
namespace {

/// A bone is the three upper rows of its matrix into the world.
constexpr int RowsPerBone = 3;

// Compiled once for each variant. The factor 3 for a bone must match RowsPerBone, and the height
// 0.1 below which ground takes shadows must match GroundTop in ModelGeometry.cpp. Shadows are
// looked up by the position at rest, with the same mapping from -shadowReach..shadowReach that the
// picture was drawn with.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 outward;
layout(location = 3) in vec4 paint;
layout(location = 4) in float bone;
uniform vec4 bones[BONE_ROWS];
uniform mat4 viewProjection;
uniform vec3 toSun, sun, skyFill, groundFill, tint, emission, eye;
uniform float outlineWidth, shadowReach;
out vec3 color;
out vec3 shadow;

void main() {
  int row = int(bone) * 3;
  mat3x4 toWorld = mat3x4(bones[row], bones[row + 1], bones[row + 2]);
  vec3 world = vec4(position, 1) * toWorld;
#ifdef OUTLINE
  // Pushed back from the eye, so that the rim shows around the figure more than between its pieces.
  vec3 away = vec4(outward, 0) * toWorld;
  world += (away / max(length(away), 0.2) + 2.0 * normalize(world - eye)) * outlineWidth;
#else
  vec3 facing = normalize(vec4(normal, 0) * toWorld);
  vec3 light = mix(groundFill, skyFill, facing.y * 0.5 + 0.5) + sun * max(dot(facing, toSun), 0.0);
  color = paint.rgb * tint * mix(light, vec3(1), paint.a) + emission;
#endif
#ifdef SHADOWED
  shadow = vec3(position.xz / shadowReach * 0.5 + 0.5, position.y < 0.1 ? 1.0 - paint.a : 0.0);
  if (normal.y < 0.9) shadow.z = 0.0;
#endif
  gl_Position = viewProjection * vec4(world, 1);
})";

// `shade` is the rim's colour in the outline variant and the shadow's colour in the shadowed one.
// Squaring turns 0.8 and 0.4 into 0.64 and 0.16, so the ratio between the channels grows from 2 to
// 4.
constexpr std::string_view FragmentSource = R"(
in vec3 color;
in vec3 shadow;
uniform sampler2D shadows;
uniform vec4 shade;
out vec4 result;

void main() {
#if defined(OUTLINE)
  result = shade;
#elif defined(SHADOWED)
  // Squaring deepens the colour, where plain darkening would turn it grey.
  vec3 shaded = mix(color * color, shade.rgb, 0.45);
  result = vec4(mix(color, shaded, textureLod(shadows, shadow.xy, 0.0).a * shadow.z * shade.a), 1);
#else
  result = vec4(color, 1);
#endif
})";

Shader Variant(std::string_view name) {
  const std::string defines =
      fmt::format("#define {}\n#define BONE_ROWS {}\n", name, Skeleton::MaxBones * RowsPerBone);
  return {defines + std::string(VertexSource), defines + std::string(FragmentSource)};
}

Vec3 Rgb(Color color) { return color.ToVec4(); }

void SetLight(const Shader& shader, const SceneLight& light) {
  shader.Set("toSun", light.ToSun);
  shader.Set("sun", Rgb(light.Sun));
  shader.Set("skyFill", Rgb(light.SkyFill));
  shader.Set("groundFill", Rgb(light.GroundFill));
}

}  // namespace

const ModelPainter& ModelPainter::Get() { return engine::LoadAsset<ModelPainter>("Painter"); }

std::unique_ptr<ModelPainter> ModelPainter::LoadAsset(const std::string&) {
  return std::make_unique<ModelPainter>();
}

ModelPainter::ModelPainter()
    : lit(Variant("LIT")), shadowed(Variant("SHADOWED")), outline(Variant("OUTLINE")) {}

void ModelPainter::Draw(const Model& model, const Mat4& toWorld, const Skeleton::Matrices& pose,
                        const ModelLook& look, const RenderView& view, ModelPart part) const {
  std::array<Vec4, Skeleton::MaxBones * RowsPerBone> rows;
  const std::size_t boneCount = model.Skeleton().Bones.size();
  for (std::size_t bone = 0; bone < boneCount; ++bone) {
    // GLM indexes a matrix by column, so the transposed one yields rows. The fourth row of an
    // affine matrix is 0, 0, 0, 1 and need not be sent.
    const Mat4 transposed = glm::transpose(toWorld * pose[bone]);
    for (int row = 0; row < RowsPerBone; ++row) rows[bone * RowsPerBone + row] = transposed[row];
  }
  const auto begin = [&](const Shader& shader, DrawState state) {
    state.Apply();
    shader.Use();
    // Sends just the rows filled above: 5 bones make 15. Uniforms belong to a program, so the
    // outline pass has to set them again.
    shader.Set("bones", std::span<const Vec4>(rows).first(boneCount * RowsPerBone));
    shader.Set("viewProjection", view.ViewProjection);
  };

  // Must come before the search, because erasing holders would invalidate `held`. If this model
  // was itself unseen for too long, it is released here and makes its mesh again below.
  ReleaseUnseen();
  const auto held = std::ranges::find(holders, &model, &Holder::Subject);
  if (held == holders.end()) {
    // The pointer is not owned, so a model must be taken out by Release before it is destroyed.
    holders.push_back({&model, RealTime()});
  } else {
    held->LastDrawn = RealTime();
  }

  // Comes before StillIndexCount, which is known once the mesh is made.
  const Mesh& mesh = model.MeshIn(look.Palette);
  const int still = model.StillIndexCount();
  // With 300 still indices of 1000, Still draws 0 to 299, Moving draws 700 from 300 on, and Whole
  // draws all.
  const int first = part == ModelPart::Moving ? still : 0;
  const int count = (part == ModelPart::Still ? still : mesh.IndexCount()) - first;
  if (count <= 0) return;
  const Texture* shadows = model.GroundShadows(view.Light.ToSun);
  const Shader& shader = shadows ? shadowed : lit;
  begin(shader, {});
  SetLight(shader, view.Light);
  shader.Set("tint", Rgb(look.Tint));
  shader.Set("emission", Rgb(look.Emission));
  if (shadows) {
    shadows->Bind();
    shader.Set("shadowReach", model.ShadowReach());
    shader.Set("shade", view.Light.Shadow.ToVec4());
  }
  mesh.Draw(first, count);

  if (look.Outline.A <= 0) return;
  // Without the front faces, the swollen shape shows as a rim behind the figure instead of
  // covering it.
  begin(outline, {.Blends = look.Outline.A < 1, .Culls = Cull::Front});
  outline.Set("eye", view.Position);
  outline.Set("outlineWidth", look.OutlineWidth);
  // The colour is multiplied by its alpha: red at 0.5 becomes (0.5, 0, 0, 0.5).
  outline.Set("shade", Vec4(Rgb(look.Outline), 1) * look.Outline.A);
  mesh.Draw(first, count);
}

void ModelPainter::Release(const Model& model) const {
  model.ReleaseGraphics();
  std::erase_if(holders, [&](const Holder& holder) { return holder.Subject == &model; });
}

void ModelPainter::ReleaseUnseen() const {
  // The first Draw of a frame does the work for all the others, so nothing is released while
  // nothing is drawn.
  if (FrameCount() == releasedFrame) return;
  releasedFrame = FrameCount();
  // The predicate also releases the model, which works because erase_if calls it exactly once for
  // each holder.
  std::erase_if(holders, [](const Holder& holder) {
    if (RealTime() - holder.LastDrawn <= SecondsKeptUnseen) return false;
    holder.Subject->ReleaseGraphics();
    return true;
  });
}

}  // namespace engine
