/*
 * Keeps a light in the renderer's list from its enabling until its disabling.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Renderer.h"

namespace engine {

void Lighting::OnEnable() { Renderer::Get().Lightings.Add(*this); }
void Lighting::OnDisable() { Renderer::Get().Lightings.Remove(*this); }

}  // namespace engine
