#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Module.h"
#include "engine/base/Random.h"
#include "engine/render/Batcher.h"
#include "engine/render/RenderView.h"
#include "engine/scene/Roster.h"

namespace engine {

struct Bitmap;
class Camera;
class RenderTarget;
class Drawable;
class Lighting;
class TypeRegistry;

/// Draws the running drawables through the running cameras. It touches the graphics card only when it draws.
class Renderer final : public Module<Renderer> {
 public:
  Renderer();
  ~Renderer();

  /// Draws and shows the frame, if the platform has a window.
  void PresentFrame();

  /// Draws the scenes as they are now, with or without a window.
  Bitmap Capture();
  void SaveScreenshot(const std::filesystem::path& pngFile);

  /// Of the frame that was drawn last.
  int DrawCallCount() const { return drawCallCount; }

  /// For measuring only: draws the same calls and triangles, but plain white and into one target, which is
  /// the least that the device can do for the frame.
  bool IsPlain = false;
  /// Keeps the still parts of the world drawn from frame to frame and draws over them only what moves, while
  /// the view stays and what moves is a small part of the screen. Off, every frame is drawn whole.
  bool KeepsStillParts = true;

  Roster<Camera> Cameras;
  Roster<Drawable> Drawables;
  Roster<Lighting> Lightings;
  /// Gives each effect a stream of its own, so that none draws on the game's numbers.
  RandomStream EffectSeeds;

 private:
  struct Graphics;
  struct Item {
    Drawable* Subject;
    /// The order within the queue and the sorting order.
    float Key;
    int Index;
    /// Of its still part, if it has one; known only while the world is drawn from the kept parts.
    std::optional<std::uint64_t> Still;
  };
  /// The items of a camera that a pass draws: all, all but the canvases, the canvases, the still parts of the
  /// solids, the still drawables that lie over the solids, or what the kept still solids lack.
  enum class Share { All, World, Ui, StillSolids, StillOverlays, Moving };

  void DrawScreen();
  void DrawSmoothly();
  void DrawPlainly();
  void PrepareGraphics();
  const RenderTarget& ScreenTarget();
  void SortCameras();
  bool SeesSolids(const Camera& camera);
  /// Within `limit`, when one is given, beside the clears.
  void DrawCamera(const Camera& camera, Share share = Share::All, const std::optional<Rect>& limit = {});
  Rect ShownPart(const Camera& last, std::span<const Camera* const> overlays);
  void DrawItems(const RenderView& view, Share share);
  std::optional<Rect> MovingOverKeptParts(const Camera& camera, const RenderView& view);
  void DrawFromKeptParts(const Camera& camera, const RenderView& view, const Rect& moving,
                         std::span<const Camera* const> overlays);
  void FindChangedRects(const Camera& camera, const RenderView& view, std::span<const Camera* const> overlays,
                        const Rect& smoothed);
  void JoinClosestRects();
  std::optional<Rect> MovingRect(const RenderView& view);
  void KeepStillParts(const Camera& camera, const RenderView& view, std::uint64_t digest);
  RenderView ViewOf(const Camera& camera);
  void CollectItems(const Camera& camera, const RenderView& view);

  std::unique_ptr<Graphics> graphics;
  std::vector<const Camera*> sortedCameras;
  std::vector<Item> items;
  int drawCallCount = 0;
  /// Of the still parts of the world in the frame drawn last; the parts are kept only once it repeats.
  std::optional<std::uint64_t> lastStillDigest;
  /// What the canvases drew where, in this frame and in the one before, and where the world moved then.
  TileDigests tiles, lastTiles;
  Rect lastSmoothed;
  std::vector<Rect> changedRects;
  /// What the canvases drawn over the world paint opaquely, in the frame being drawn.
  std::vector<Rect> coveredRects;
  std::uint64_t lastOverlayViews = 0;
};

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
