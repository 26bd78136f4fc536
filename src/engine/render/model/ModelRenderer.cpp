#include "engine/render/model/ModelRenderer.h"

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

void ModelRenderer::Draw(const RenderView& view, Batcher& batch) {
  if (!Model) return;
  ModelLook look{Palette, Tint, Emission};
  if (const auto* outline = Object().FindInParents<Outline>(); outline && outline->IsEnabled()) {
    look.Outline = outline->Color;
    look.OutlineWidth = outline->Width;
  }
  // A model without clips, such as a stone in a thrower's hand, does not borrow those of its carrier.
  const auto* controller = Model->Animations() ? Object().FindInParents<AnimationController>() : nullptr;
  batch.Flush();
  ModelPainter::Get().Draw(*Model, Object().WorldMatrix(), Model->Skeleton().Pose(controller, GameTime()),
                           look, view);
}

void RegisterModelTypes(TypeRegistry& types) {
  types.Add<ModelRenderer>();
  types.Add<Outline>();
  types.Add<BoneAttachment>();
  SpriteAtlas::Get().AddSource("portraits/", MakePortraitSprite);
}

}  // namespace engine
