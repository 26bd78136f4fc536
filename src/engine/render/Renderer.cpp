#include "engine/render/Renderer.h"

#include "engine/base/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/EdgeSmoother.h"
#include "engine/render/Lighting.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

float SortKey(DrawQueue queue, float distance) {
  if (queue == DrawQueue::Decal) return 0;
  return queue == DrawQueue::Opaque ? distance : -distance;
}

}  // namespace

/// Sprites and text bring their own soft edges, so only the cameras that show solids draw into `World`, whose
/// edges are smoothed on the way to the screen.
struct Renderer::Graphics {
  Batcher Batch;
  EdgeSmoother Smoother;
  std::optional<RenderTarget> World;
  /// For screenshots, and for a window with bars; made when first needed.
  std::optional<RenderTarget> Screen;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::PresentFrame() {
  Platform& platform = Platform::Get();
  if (!platform.IsFrameDrawn()) return;
  PrepareGraphics();
  ClearColor(Color::Black);
  if (const Vec2Int origin = platform.ScreenOrigin(); origin == Vec2Int(0)) {
    SetViewport(platform.ScreenSize());
    DrawScreen();
  } else {
    ScreenTarget().DrawInto([this] { DrawScreen(); });
    ScreenTarget().CopyToCurrent(origin);
  }
  platform.PresentFrame();
}

Bitmap Renderer::Capture() {
  PrepareGraphics();
  ScreenTarget().DrawInto([this] { DrawScreen(); });
  return ScreenTarget().ReadPixels();
}

void Renderer::SaveScreenshot(const std::filesystem::path& pngFile) { Capture().WritePng(pngFile); }

void Renderer::DrawScreen() {
  SortCameras();
  const std::int64_t callsBefore = Mesh::DrawCallsSoFar();
  IsPlain ? DrawPlainly() : DrawSmoothly();
  drawCallCount = static_cast<int>(Mesh::DrawCallsSoFar() - callsBefore);
}

void Renderer::DrawSmoothly() {
  auto firstOverlay = sortedCameras.end();
  while (firstOverlay != sortedCameras.begin() && !SeesSolids(**std::prev(firstOverlay))) --firstOverlay;
  const std::span worldCameras(sortedCameras.begin(), firstOverlay);
  if (worldCameras.empty()) {
    ClearColor(Color::Black);
  } else {
    graphics->World->DrawInto([&] {
      if (!worldCameras.front()->Background) ClearColor(Color::Black);
      for (const Camera* camera : worldCameras) DrawCamera(*camera);
    });
    graphics->Smoother.Draw(*graphics->World);
  }
  for (const Camera* camera : std::span(firstOverlay, sortedCameras.end())) DrawCamera(*camera);
}

/// Without a pass over the screen, and into a picture that nobody sees.
void Renderer::DrawPlainly() {
  Shader::IsPlain = true;
  graphics->World->DrawInto([&] {
    ClearColor(Color::Black);
    for (const Camera* camera : sortedCameras) DrawCamera(*camera);
  });
  Shader::IsPlain = false;
}

void Renderer::PrepareGraphics() {
  Platform::Get().RequireGraphics();
  if (!graphics) graphics = std::make_unique<Graphics>();
  const Vec2Int size = Platform::Get().ScreenSize();
  if (graphics->World && graphics->World->Size() == size) return;
  graphics->World.emplace(size);
  graphics->Screen.reset();
}

const RenderTarget& Renderer::ScreenTarget() {
  if (!graphics->Screen) graphics->Screen.emplace(graphics->World->Size());
  return *graphics->Screen;
}

void Renderer::SortCameras() {
  sortedCameras.clear();
  Cameras.ForEach([this](const Camera& camera) {
    sortedCameras.insert(std::ranges::upper_bound(sortedCameras, camera.Depth, {}, &Camera::Depth), &camera);
  });
}

bool Renderer::SeesSolids(const Camera& camera) {
  bool sees = false;
  Drawables.ForEach([&](const Drawable& drawable) {
    sees = sees || (drawable.Queue == DrawQueue::Opaque && camera.Layers.Contains(drawable.Object().Layer));
  });
  return sees;
}

void Renderer::DrawCamera(const Camera& camera) {
  if (camera.Background) ClearColor(*camera.Background);
  ClearDepth();
  const RenderView view = ViewOf(camera);
  CollectItems(camera, view);

  Batcher& batch = graphics->Batch;
  std::optional<bool> isDepthTested;
  for (const Item& item : items) {
    if (const bool needsDepth = item.Subject->Queue != DrawQueue::Ui; isDepthTested != needsDepth) {
      isDepthTested = needsDepth;
      batch.Begin(view, needsDepth);
    }
    item.Subject->Draw(view, batch);
  }
  batch.Flush();
}

RenderView Renderer::ViewOf(const Camera& camera) {
  RenderView view{camera.ProjectionMatrix() * camera.WorldToCameraMatrix(), camera.Object().Position(),
                  camera.Object().Rotation(), Platform::Get().ScreenSize()};
  Lightings.ForEach([&](const Lighting& lighting) { view.Light = lighting.Light; });
  view.Light.ToSun = Normalized(view.Light.ToSun);
  return view;
}

void Renderer::CollectItems(const Camera& camera, const RenderView& view) {
  const Vec3 forward = view.Rotation * AxisForward;
  items.clear();
  Drawables.ForEach([&](Drawable& drawable) {
    if (drawable.Queue == DrawQueue::InCanvas || !camera.Layers.Contains(drawable.Object().Layer)) return;
    const std::optional<BoundingSphere> bounds = drawable.Bounds();
    if (bounds && !view.Sees(*bounds)) return;
    const float distance =
        glm::dot((bounds ? bounds->Center : drawable.Object().Position()) - view.Position, forward);
    items.push_back({&drawable, SortKey(drawable.Queue, distance), static_cast<int>(items.size())});
  });
  std::ranges::sort(items, {}, [](const Item& item) {
    return std::tuple(item.Subject->Queue, item.Subject->SortingOrder, item.Key, item.Index);
  });
}

}  // namespace engine
