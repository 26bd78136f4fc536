#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderView.h"

namespace engine {

class Sprite;

struct PortraitFigure {
  STORED_FIELDS(Model, Palette, Position, Heading, Scale, Clip, Time)

  std::string Model;
  std::string Palette;
  Vec3 Position;
  float Heading = 0;
  float Scale = 1;
  /// The pose: that many seconds into the clip, if the model has clips.
  std::string Clip = "Idle";
  float Time = 0;
};

/// A picture of posed models on a transparent ground, framed so that they fill it.
struct Portrait {
  STORED_FIELDS(Size, Rotation, Margin, Outline, OutlineWidth, Light, Figures)

  /// Needs a graphics context. `folder` is put before the names of the models. With two samples a side, the
  /// picture is drawn at twice its size and halved, which smooths its edges.
  Bitmap Paint(const std::string& folder, int samplesPerSide = 2) const;

  Vec2Int Size{256};
  /// The camera's.
  Quat Rotation;
  /// These two are fractions of the picture's width.
  float Margin = 0.03f;
  float OutlineWidth = 0.012f;
  Color Outline = Color::Black;
  SceneLight Light;
  std::vector<PortraitFigure> Figures;
  /// When set, what the picture shows of the camera's x-y plane, whatever the figures.
  std::optional<Rect> Frame;
};

/// An entry of "models/Portraits.json".
const Portrait& PortraitOfKind(const std::string& kind);

/// `name` is a folder of models followed by one of the kinds in "models/Portraits.json".
std::unique_ptr<Sprite> MakePortraitSprite(const std::string& name);

}  // namespace engine
