#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Module.h"
#include "engine/base/Random.h"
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
  };

  void DrawScreen();
  void DrawSmoothly();
  void DrawPlainly();
  void PrepareGraphics();
  const RenderTarget& ScreenTarget();
  void SortCameras();
  bool SeesSolids(const Camera& camera);
  void DrawCamera(const Camera& camera);
  RenderView ViewOf(const Camera& camera);
  void CollectItems(const Camera& camera, const RenderView& view);

  std::unique_ptr<Graphics> graphics;
  std::vector<const Camera*> sortedCameras;
  std::vector<Item> items;
  int drawCallCount = 0;
};

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
