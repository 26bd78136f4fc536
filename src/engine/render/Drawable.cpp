#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace engine {

void Drawable::OnEnable() { Renderer::Get().Drawables.Add(*this); }
void Drawable::OnDisable() { Renderer::Get().Drawables.Remove(*this); }

}  // namespace engine
