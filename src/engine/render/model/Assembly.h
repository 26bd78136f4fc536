#pragma once

#include "engine/render/model/Shapes.h"
#include "engine/render/model/Skeleton.h"

namespace engine {

struct ModelScript;

/// A shape in its place in a model.
struct ModelPiece {
  Shape Form;
  Mat4 Matrix;
  /// The colour runs from the one to the other along the shape's own y.
  Color Bottom, Top;
  /// Shows its colour whatever the light.
  bool Glows = false;
  int Bone = 0;
  std::uint64_t Seed = 0;
};

/// What the lines of a model come to, with every part, copy and colour resolved.
struct Assembly {
  /// `palette` picks the variants of the colours. Throws a `DataError` at the first faulty line.
  static Assembly Of(const ModelScript& script, std::string_view palette);

  engine::Skeleton Skeleton;
  std::vector<ModelPiece> Pieces;
};

}  // namespace engine
