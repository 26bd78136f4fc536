#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/render/RenderView.h"
#include "engine/scene/Component.h"

namespace engine {

class Batcher;

/// A camera draws the queues in this order: `Opaque` from near to far; `Decal`, which lies on the ground;
/// `Transparent` from far to near; `Ui` from far to near and over everything, whatever its depth. What is
/// `InCanvas` is left to the canvas above it, which draws it in the order of its tree.
NAMED_ENUM(DrawQueue, Opaque, Decal, Transparent, Ui, InCanvas);

/// Base of whatever draws. It is drawn while it runs, by every camera that sees its object's layer.
class Drawable : public Component {
 public:
  STORED_FIELDS(Queue, SortingOrder)

  /// In the world; with none it is never culled, and is sorted by its object's position.
  virtual std::optional<BoundingSphere> Bounds() const { return std::nullopt; }

  /// Adds shapes to `batch`, or calls its `Flush` and draws by itself. A headless run draws hardly any frame,
  /// so nothing but the picture may depend on this call.
  virtual void Draw(const RenderView& view, Batcher& batch) = 0;

  // A drawable may show a still part, which the renderer keeps drawn from frame to frame, and a moving rest.
  // Only what is `Opaque` is kept in parts; the rest is drawn whole in every frame, over what moves.

  /// A digest of all that the still part depends on, beside the view; none when all of it may change by
  /// itself from frame to frame, as an effect does.
  virtual std::optional<std::uint64_t> StillDigest() const { return std::nullopt; }
  /// Draws only the still part, or only the rest.
  virtual void DrawPart(const RenderView& view, Batcher& batch, bool isStill) {
    if (!isStill) Draw(view, batch);
  }
  /// Where on the screen the rest shows, in pixels; none when that is not known.
  virtual std::optional<Rect> MovingRect(const RenderView& view) const;

  /// Adds the parts of the screen, in pixels, that it paints over in opaque colours, whatever lies behind,
  /// such as a panel of the interface.
  virtual void AddCoveredRects(const RenderView&, std::vector<Rect>&) const {}

  DrawQueue Queue;
  /// Within a queue, a higher order is drawn later, whatever the distances.
  int SortingOrder = 0;

 protected:
  explicit Drawable(DrawQueue queue) : Queue(queue) {}

  /// An override must call these.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
