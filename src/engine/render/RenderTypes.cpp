/*
 * Adds the rendering component types, from cameras and lighting to trails and particle effects, to
 * the registry it is given, then hands the same registry to `RegisterModelTypes` for those of
 * models.
 */
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/scene/Loading.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera>();
  types.Add<Lighting>();
  types.Add<BlobShadow>();
  types.Add<SpriteRenderer>();
  types.Add<Trail>();
  types.Add<ParticleEffect>();
  RegisterModelTypes(types);
}

}  // namespace engine
