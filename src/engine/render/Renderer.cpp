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

/// Past this share of the screen, what moves costs as much to draw over the kept parts as the whole world.
constexpr float MostMovingShare = 0.5f;
/// Rasterising may cover a pixel whose middle lies this far outside a shape's corners.
constexpr float CoverageMargin = 2;

Rect Grown(const Rect& rect, float pixels) { return {rect.Min - pixels, rect.Max + pixels}; }
float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

}  // namespace

/// Sprites and text bring their own soft edges, so only the cameras that show solids draw into `World`, whose
/// edges are smoothed on the way to the screen.
struct Renderer::Graphics {
  Batcher Batch;
  EdgeSmoother Smoother;
  std::optional<RenderTarget> World;
  /// For screenshots, and for a window with bars; made when first needed.
  std::optional<RenderTarget> Screen;
  /// The still parts of the world, as drawn and with smoothed edges; made when first kept.
  std::optional<RenderTarget> Still, SmoothStill;
  /// Of what `Still` shows.
  std::optional<std::uint64_t> StillDigest;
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

/// The last camera that shows solids draws its canvases after the edge pass, since they bring their own soft
/// edges, and so does every camera after it.
void Renderer::DrawSmoothly() {
  auto firstOverlay = sortedCameras.end();
  while (firstOverlay != sortedCameras.begin() && !SeesSolids(**std::prev(firstOverlay))) --firstOverlay;
  const std::span worldCameras(sortedCameras.begin(), firstOverlay);
  if (worldCameras.empty()) {
    ClearColor(Color::Black);
  } else {
    const Camera& last = *worldCameras.back();
    if (worldCameras.size() > 1 || !DrawFromKeptParts(last, ViewOf(last))) {
      graphics->World->DrawInto([&] {
        if (!worldCameras.front()->Background) ClearColor(Color::Black);
        for (const Camera* camera : worldCameras)
          DrawCamera(*camera, camera == &last ? Share::World : Share::All);
      });
      graphics->Smoother.Draw(*graphics->World);
    }
    DrawCamera(last, Share::Ui);
  }
  for (const Camera* camera : std::span(firstOverlay, sortedCameras.end())) DrawCamera(*camera);
}

/// Fills the current target with the world through `camera`, smoothed, from the kept still parts and what
/// moves over them. False, having drawn nothing, when the whole is better drawn anew: while the still parts
/// change, and while what moves is large or of unknown place.
bool Renderer::DrawFromKeptParts(const Camera& camera, const RenderView& view) {
  if (!KeepsStillParts) return false;
  CollectItems(camera, view);
  PictureDigest digest;
  digest.Add(view.ViewProjection)
      .Add(view.Light)
      .Add(view.Size)
      .Add(camera.Background.value_or(Color::Clear));
  for (Item& item : items) {
    if (item.Subject->Queue == DrawQueue::Ui) continue;
    item.Still = item.Subject->StillDigest();
    if (item.Still) digest.Add(item.Subject).Add(*item.Still);
  }
  const bool isSteady = lastStillDigest == digest.Value();
  lastStillDigest = digest.Value();
  const std::optional<Rect> moving = isSteady ? MovingRect(view) : std::nullopt;
  if (!moving) return false;

  if (graphics->StillDigest != digest.Value()) KeepStillParts(camera, view, digest.Value());
  graphics->SmoothStill->CopyToCurrent();
  if (moving->IsEmpty()) return true;
  // A smoothed pixel reads the picture up to the smoother's reach from it, which must hold what moves.
  const Rect screen{Vec2(0), Vec2(view.Size)};
  const Rect smoothed = Grown(*moving, EdgeSmoother::Reach).Intersection(screen);
  graphics->World->DrawInto([&] {
    graphics->Still->CopyPartToCurrent(Grown(smoothed, EdgeSmoother::Reach).Intersection(screen));
    DrawItems(view, Share::Moving);
  });
  SetScissor(smoothed);
  graphics->Smoother.Draw(*graphics->World);
  SetScissor({});
  return true;
}

/// Around all that moves among the items; none when that is too large, or unknown.
std::optional<Rect> Renderer::MovingRect(const RenderView& view) {
  const Rect screen{Vec2(0), Vec2(view.Size)};
  const float mostArea = AreaOf(screen) * MostMovingShare;
  Rect moving;
  for (const Item& item : items) {
    if (item.Subject->Queue == DrawQueue::Ui) continue;
    const std::optional<Rect> rect = item.Subject->MovingRect(view);
    if (!rect) return std::nullopt;
    if (rect->IsEmpty()) continue;
    const Rect shown = Grown(*rect, CoverageMargin).Intersection(screen);
    if (shown.IsEmpty()) continue;
    moving =
        moving.IsEmpty() ? shown : Rect{glm::min(moving.Min, shown.Min), glm::max(moving.Max, shown.Max)};
    if (AreaOf(moving) > mostArea) return std::nullopt;
  }
  return moving;
}

/// What lies on the solids, such as shadows, is drawn after all of them, so it is kept only in the smoothed
/// picture, and drawn again with what moves.
void Renderer::KeepStillParts(const Camera& camera, const RenderView& view, std::uint64_t digest) {
  const Vec2Int size = graphics->World->Size();
  if (!graphics->Still || graphics->Still->Size() != size) {
    graphics->Still.emplace(size);
    graphics->SmoothStill.emplace(size);
  }
  graphics->Still->DrawInto([&] {
    ClearColor(camera.Background.value_or(Color::Black));
    ClearDepth();
    DrawItems(view, Share::StillSolids);
  });
  graphics->World->DrawInto([&] {
    graphics->Still->CopyPartToCurrent({Vec2(0), Vec2(size)});
    DrawItems(view, Share::StillOverlays);
  });
  graphics->SmoothStill->DrawInto([&] { graphics->Smoother.Draw(*graphics->World); });
  graphics->StillDigest = digest;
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
  graphics->Still.reset();
  graphics->SmoothStill.reset();
  graphics->StillDigest.reset();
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

void Renderer::DrawCamera(const Camera& camera, Share share) {
  if (share != Share::Ui) {
    if (camera.Background) ClearColor(*camera.Background);
    ClearDepth();
  }
  const RenderView view = ViewOf(camera);
  CollectItems(camera, view);
  DrawItems(view, share);
}

void Renderer::DrawItems(const RenderView& view, Share share) {
  Batcher& batch = graphics->Batch;
  std::optional<bool> isDepthTested;
  for (const Item& item : items) {
    const DrawQueue queue = item.Subject->Queue;
    const bool isUi = queue == DrawQueue::Ui;
    const bool isSolid = queue == DrawQueue::Opaque;
    if (share != Share::All && isUi != (share == Share::Ui)) continue;
    if ((share == Share::StillSolids || share == Share::StillOverlays) &&
        (!item.Still || isSolid != (share == Share::StillSolids)))
      continue;
    if (isDepthTested != !isUi) {
      isDepthTested = !isUi;
      batch.Begin(view, !isUi);
    }
    if (isSolid && item.Still && (share == Share::StillSolids || share == Share::Moving)) {
      item.Subject->DrawPart(view, batch, share == Share::StillSolids);
    } else {
      item.Subject->Draw(view, batch);
    }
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
    items.push_back({&drawable, SortKey(drawable.Queue, distance), static_cast<int>(items.size()), {}});
  });
  std::ranges::sort(items, {}, [](const Item& item) {
    return std::tuple(item.Subject->Queue, item.Subject->SortingOrder, item.Key, item.Index);
  });
}

}  // namespace engine
