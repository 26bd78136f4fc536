/*
 * Connects a model in the scene with the shared painter. Paint gathers the object's matrix, its
 * pose and its look, and draws the whole model or one part of it. For a caller that keeps the
 * picture of the still part, StillDigest gives a value that changes with what that part is drawn
 * from, and MovingRect gives the area of the screen that the other bones cover.
 */
#include "engine/render/model/ModelRenderer.h"

#include <limits>

#include "engine/base/Clock.h"
#include "engine/render/Batcher.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/model/BoneAttachment.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelPainter.h"
#include "engine/render/model/Outline.h"
#include "engine/render/model/Portrait.h"
#include "engine/scene/Loading.h"

namespace engine {

const AnimationSet* ModelRenderer::OwnAnimations() const { return Model ? Model->Animations() : nullptr; }

void ModelRenderer::Draw(const RenderView& view, Batcher& batch) { Paint(view, batch, ModelPart::Whole); }

std::optional<std::uint64_t> ModelRenderer::StillDigest() const {
  // The count is 0 until the mesh is made, so there is no digest before the first drawing.
  if (!Model || Model->StillIndexCount() == 0) return std::nullopt;
  const ModelLook look = Look();
  // Whatever is added to ModelLook has to be added here too, or a change of it would leave the
  // digest as it was.
  return PictureDigest()
      .Add(Model)
      .Add(std::hash<std::string>()(look.Palette))
      .Add(look.Tint)
      .Add(look.Emission)
      .Add(look.Outline)
      .Add(look.OutlineWidth)
      .Add(Object().WorldMatrix())
      .Value();
}

void ModelRenderer::DrawPart(const RenderView& view, Batcher& batch, bool isStill) {
  Paint(view, batch, isStill ? ModelPart::Still : ModelPart::Moving);
}

/// Around the boxes of the bones that move, as posed now, and as far again as an outline reaches out.
std::optional<Rect> ModelRenderer::MovingRect(const RenderView& view) const {
  if (!Model) return Rect{};
  // Measured when the mesh is made, in the first frame that draws it.
  if (Model->BoneBoxes().empty()) return std::nullopt;
  const auto* controller = Controller();
  const Skeleton::Matrices pose = Model->Skeleton().Pose(controller, GameTime());
  const Mat4& toWorld = Object().WorldMatrix();
  // The outline shader moves a point by at most one width outward and two away from the eye: 0.12
  // for a width of 0.04.
  const float reach = Look().OutlineWidth * 3;
  std::optional<Rect> rect;
  for (int bone = 0; const auto& [least, greatest] : Model->BoneBoxes()) {
    // With a controller all bones count as moving, since its clips may move them.
    const bool isStill = !controller && !Model->IsMoving(bone);
    // The index advances here, ahead of the `continue`, so that it stays in step with the boxes.
    const Mat4 toScreen = toWorld * pose[bone++];
    if (isStill || least.x > greatest.x) continue;
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // The bits of i choose the corner: 5 takes the greatest x, the least y and the greatest z. All
    // eight are needed because the bone may turn the box.
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner(i & 1 ? greatest.x : least.x, i & 2 ? greatest.y : least.y,
                        i & 4 ? greatest.z : least.z);
      const Vec3 placed = toScreen * Vec4(corner, 1);
      low = glm::min(low, placed);
      high = glm::max(high, placed);
    }
    const std::optional<Rect> boneRect =
        view.ScreenRectOf(BoundingSphere{(low + high) * 0.5f, glm::length(high - low) * 0.5f + reach});
    // One bone without a rectangle leaves the whole area unknown, which differs from the empty one
    // returned when nothing moves.
    if (!boneRect) return std::nullopt;
    rect = rect ? rect->Joined(*boneRect) : *boneRect;
  }
  return rect.value_or(Rect{});
}

ModelLook ModelRenderer::Look() const {
  ModelLook look{Palette, Tint, Emission};
  // Without an enabled outline the colour stays clear, and the painter skips its second pass.
  if (const auto* outline = Object().FindInParents<Outline>(); outline && outline->IsEnabled()) {
    look.Outline = outline->Color;
    look.OutlineWidth = outline->Width;
  }
  return look;
}

/// A model without clips, such as a stone in a thrower's hand, does not borrow those of its carrier.
const AnimationController* ModelRenderer::Controller() const {
  // Model must not be null here; the callers check it first.
  return Model->Animations() ? Object().FindInParents<AnimationController>() : nullptr;
}

void ModelRenderer::Paint(const RenderView& view, Batcher& batch, ModelPart part) const {
  if (!Model) return;
  // The painter draws past the batch, so what was gathered earlier has to go out first to keep the
  // order.
  batch.Flush();
  ModelPainter::Get().Draw(*Model, Object().WorldMatrix(), Model->Skeleton().Pose(Controller(), GameTime()),
                           Look(), view, part);
}

void RegisterModelTypes(TypeRegistry& types) {
  types.Add<ModelRenderer>();
  types.Add<Outline>();
  types.Add<BoneAttachment>();
  SpriteAtlas::Get().AddSource("portraits/", MakePortraitSprite);
}

}  // namespace engine
