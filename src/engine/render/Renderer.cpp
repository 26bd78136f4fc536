#include "engine/render/Renderer.h"

#include <cmath>
#include <limits>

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
/// Past this many drawables in the world, as in a battle, finding where they move costs more than it saves.
constexpr std::size_t MostWorldItems = 32;
/// Each part of the screen that is drawn anew costs a walk of the canvases.
constexpr std::size_t MostChangedRects = 4;
/// Rasterising may cover a pixel whose middle lies this far outside a shape's corners.
constexpr float CoverageMargin = 2;

}  // namespace

/// Sprites and text bring their own soft edges, so only the cameras that show solids draw into `World`, whose
/// edges are smoothed on the way to the screen.
struct Renderer::Graphics {
  Batcher Batch;
  EdgeSmoother Smoother;
  std::optional<RenderTarget> World;
  /// For screenshots, and for a window with bars; made when first needed.
  std::optional<RenderTarget> Screen;
  /// The still parts of the world, as drawn and with smoothed edges; made when first kept. Only the first
  /// needs a depth.
  std::optional<RenderTarget> Still, SmoothStill;
  /// The frame last drawn from them, which the next one changes only where it differs.
  std::optional<RenderTarget> Shown;
  bool IsShownKept = false;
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
  ReturnFreedMemoryIfAsked();
}

/// The last camera that shows solids draws its canvases after the edge pass, since they bring their own soft
/// edges, and so does every camera after it.
void Renderer::DrawSmoothly() {
  auto firstOverlay = sortedCameras.end();
  while (firstOverlay != sortedCameras.begin() && !SeesSolids(**std::prev(firstOverlay))) --firstOverlay;
  const std::span worldCameras(sortedCameras.begin(), firstOverlay);
  const std::span overlays(firstOverlay, sortedCameras.end());
  if (worldCameras.size() == 1 && KeepsStillParts) {
    const Camera& camera = *worldCameras.front();
    const RenderView view = ViewOf(camera);
    if (const std::optional<Rect> moving = MovingOverKeptParts(camera, view)) {
      DrawFromKeptParts(camera, view, *moving, overlays);
      return;
    }
  }
  graphics->IsShownKept = false;
  if (worldCameras.empty()) {
    ClearColor(Color::Black);
  } else {
    const Camera& last = *worldCameras.back();
    // What the canvases cover is neither drawn nor smoothed; the world is drawn as far out as the smoothing
    // of what shows reads it.
    const Rect screen{Vec2(0), Vec2(graphics->World->Size())};
    const Rect shown = ShownPart(last, overlays);
    const std::optional<Rect> limit =
        shown == screen ? std::nullopt : std::optional(shown.Grown(EdgeSmoother::Reach).Intersection(screen));
    graphics->World->DrawInto([&] {
      if (!worldCameras.front()->Background) ClearColor(Color::Black);
      for (const Camera* camera : worldCameras)
        DrawCamera(*camera, camera == &last ? Share::World : Share::All, limit);
    });
    if (limit) SetScissor(shown);
    graphics->Smoother.Draw(*graphics->World);
    if (limit) SetScissor({});
    DrawCamera(last, Share::Ui);
  }
  for (const Camera* camera : overlays) DrawCamera(*camera);
}

/// Where what moves shows, when the world through `camera` can be drawn from its kept still parts, which it
/// keeps anew if need be. None while the still parts change, and while what moves is large or of unknown
/// place.
std::optional<Rect> Renderer::MovingOverKeptParts(const Camera& camera, const RenderView& view) {
  CollectItems(camera, view);
  if (std::ranges::count_if(items, [](const Item& item) { return item.Subject->Queue != DrawQueue::Ui; }) >
      static_cast<std::ptrdiff_t>(MostWorldItems)) {
    lastStillDigest.reset();
    return std::nullopt;
  }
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
  std::optional<Rect> moving = isSteady ? MovingRect(view) : std::nullopt;
  if (moving && graphics->StillDigest != digest.Value()) {
    KeepStillParts(camera, view, digest.Value());
    graphics->IsShownKept = false;
  }
  return moving;
}

/// Draws anew only where the frame differs from the one kept before: the kept still parts, what moves over
/// them, smoothed, and the canvases over all.
void Renderer::DrawFromKeptParts(const Camera& camera, const RenderView& view, const Rect& moving,
                                 std::span<const Camera* const> overlays) {
  // A smoothed pixel reads the picture up to the smoother's reach from it, which must hold what moves.
  const Rect screen{Vec2(0), Vec2(view.Size)};
  const Rect smoothed = moving.IsEmpty() ? Rect{} : moving.Grown(EdgeSmoother::Reach).Intersection(screen);
  if (!smoothed.IsEmpty()) {
    graphics->World->DrawInto([&] {
      graphics->Still->CopyPartToCurrent(smoothed.Grown(EdgeSmoother::Reach).Intersection(screen));
      DrawItems(view, Share::Moving);
    });
  }
  // This collects the items of the canvases, in place of those of the world.
  FindChangedRects(camera, view, overlays, smoothed);
  if (!graphics->Shown || graphics->Shown->Size() != view.Size) graphics->Shown.emplace(view.Size, false);
  graphics->Shown->DrawInto([&] {
    // Each part is drawn from the kept picture up, so parts may overlap.
    for (const Rect& changed : changedRects) {
      graphics->SmoothStill->CopyPartToCurrent(changed);
      if (const Rect moved = smoothed.Intersection(changed); !moved.IsEmpty()) {
        SetScissor(moved);
        graphics->Smoother.Draw(*graphics->World);
      }
      SetScissor(changed);
      graphics->Batch.LimitTo(changed);
      DrawCamera(camera, Share::Ui);
      for (const Camera* overlay : overlays) DrawCamera(*overlay);
      graphics->Batch.LimitTo({});
      SetScissor({});
    }
  });
  graphics->Shown->CopyToCurrent();
  graphics->IsShownKept = true;
}

/// Where the frame differs from the one kept in `Shown`: where the world moves now or moved then, and the
/// groups of tiles into which the canvases draw otherwise than then.
void Renderer::FindChangedRects(const Camera& camera, const RenderView& view,
                                std::span<const Camera* const> overlays, const Rect& smoothed) {
  Batcher& batch = graphics->Batch;
  tiles.Clear(view.Size);
  batch.RecordInto(&tiles);
  CollectItems(camera, view);
  DrawItems(view, Share::Ui);
  PictureDigest overlayViews;
  for (const Camera* overlay : overlays) {
    const RenderView overlayView = ViewOf(*overlay);
    overlayViews.Add(overlay).Add(overlayView.ViewProjection).Add(overlay->Background.has_value());
    overlayViews.Add(overlay->Background.value_or(Color::Clear));
    CollectItems(*overlay, overlayView);
    DrawItems(overlayView, Share::All);
  }
  batch.RecordInto(nullptr);

  const Rect screen{Vec2(0), Vec2(view.Size)};
  const bool isKept = graphics->IsShownKept && lastOverlayViews == overlayViews.Value();
  lastOverlayViews = overlayViews.Value();
  changedRects.clear();
  if (isKept) {
    tiles.DifferencesFrom(lastTiles, changedRects);
    if (const Rect moved = smoothed.Joined(lastSmoothed); !moved.IsEmpty()) changedRects.push_back(moved);
  }
  lastSmoothed = smoothed;
  std::swap(tiles, lastTiles);
  if (!isKept) changedRects.assign(1, screen);
  while (changedRects.size() > MostChangedRects) JoinClosestRects();
  for (Rect& changed : changedRects) changed = changed.Intersection(screen);
}

/// Joins the two changed parts whose joint box adds the least area to theirs.
void Renderer::JoinClosestRects() {
  std::pair<std::size_t, std::size_t> closest;
  float leastGrowth = std::numeric_limits<float>::max();
  for (std::size_t one = 0; one < changedRects.size(); ++one) {
    for (std::size_t other = one + 1; other < changedRects.size(); ++other) {
      const Rect& a = changedRects[one];
      const Rect& b = changedRects[other];
      const float growth = a.Joined(b).Area() - a.Area() - b.Area();
      if (growth < leastGrowth) std::tie(leastGrowth, closest) = std::tuple(growth, std::pair(one, other));
    }
  }
  changedRects[closest.first] = changedRects[closest.first].Joined(changedRects[closest.second]);
  changedRects.erase(changedRects.begin() + static_cast<std::ptrdiff_t>(closest.second));
}

/// Around all that moves among the items; none when that is too large, or unknown.
std::optional<Rect> Renderer::MovingRect(const RenderView& view) {
  const Rect screen{Vec2(0), Vec2(view.Size)};
  const float mostArea = screen.Area() * MostMovingShare;
  Rect moving;
  for (const Item& item : items) {
    if (item.Subject->Queue == DrawQueue::Ui) continue;
    const std::optional<Rect> rect = item.Subject->MovingRect(view);
    if (!rect) return std::nullopt;
    if (rect->IsEmpty()) continue;
    const Rect shown = rect->Grown(CoverageMargin).Intersection(screen);
    if (shown.IsEmpty()) continue;
    moving = moving.Joined(shown);
    if (moving.Area() > mostArea) return std::nullopt;
  }
  return moving;
}

/// What lies on the solids, such as shadows, is drawn after all of them, so it is kept only in the smoothed
/// picture, and drawn again with what moves.
void Renderer::KeepStillParts(const Camera& camera, const RenderView& view, std::uint64_t digest) {
  const Vec2Int size = graphics->World->Size();
  if (!graphics->Still || graphics->Still->Size() != size) {
    graphics->Still.emplace(size);
    graphics->SmoothStill.emplace(size, false);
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
  graphics->Shown.reset();
  graphics->IsShownKept = false;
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

void Renderer::DrawCamera(const Camera& camera, Share share, const std::optional<Rect>& limit) {
  // The clears come before the limit: a software renderer clears a whole target at once, but would paint
  // the part that a scissor leaves.
  if (share != Share::Ui) {
    if (camera.Background) ClearColor(*camera.Background);
    ClearDepth();
  }
  const RenderView view = ViewOf(camera);
  CollectItems(camera, view);
  if (!limit) {
    DrawItems(view, share);
    return;
  }
  SetScissor(limit);
  graphics->Batch.LimitTo(limit);
  DrawItems(view, share);
  graphics->Batch.LimitTo({});
  SetScissor({});
}

/// The part of the screen between the bands across it that the canvases over the world cover, such as a
/// panel along the bottom, all of it when there are none. It takes in every pixel whose middle is not
/// covered.
Rect Renderer::ShownPart(const Camera& last, std::span<const Camera* const> overlays) {
  const Vec2 size(graphics->World->Size());
  coveredRects.clear();
  const auto addCovered = [&](const Camera& camera) {
    const RenderView view = ViewOf(camera);
    Drawables.ForEach([&](const Drawable& drawable) {
      if (drawable.Queue == DrawQueue::Ui && camera.Layers.Contains(drawable.Object().Layer))
        drawable.AddCoveredRects(view, coveredRects);
    });
  };
  addCovered(last);
  for (const Camera* overlay : overlays) addCovered(*overlay);

  Rect shown{Vec2(0), size};
  for (bool isCut = true; isCut;) {
    isCut = false;
    for (const Rect& covered : coveredRects) {
      if (covered.Min.x > 0.5f || covered.Max.x < size.x - 0.5f) continue;
      const float bottom = std::floor(covered.Max.y) - 1, top = std::ceil(covered.Min.y) + 1;
      if (covered.Min.y <= shown.Min.y + 0.5f && bottom > shown.Min.y) {
        shown.Min.y = bottom;
        isCut = true;
      }
      if (covered.Max.y >= shown.Max.y - 0.5f && top < shown.Max.y) {
        shown.Max.y = top;
        isCut = true;
      }
    }
  }
  return shown.IsEmpty() ? Rect{} : shown;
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
