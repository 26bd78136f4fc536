/*
 * Turns placed pieces into painted triangles and draws the shadows that those throw on the ground
 * into a picture. AddPiece tessellates one piece, paints and places its corners, averages their
 * normals and then splits corners into vertices where the faces need different normals.
 * ForEachPiece runs this into one reused buffer, and both the joined geometry and the shadow
 * picture are built from what it hands out. Nothing is kept between calls.
 */
#include "engine/render/model/ModelGeometry.h"

#include "engine/render/model/Assembly.h"

namespace engine {
namespace {

/// What lies lower than this is ground, and throws no shadow.
constexpr float GroundTop = 0.1f;

// The colour follows the height in the surface's own space, before the matrix, so the gradient
// turns along with the piece. The surface needs at least one point, since the minmax of an empty
// range is undefined.
std::vector<ModelVertex> CornersOf(const ModelPiece& piece, const Surface& surface) {
  const auto [lowest, highest] = std::ranges::minmax(surface.Points, {}, [](Vec3 point) { return point.y; });
  std::vector<ModelVertex> corners;
  for (Vec3 point : surface.Points) {
    Pixel paint = ToPixel(Lerp(piece.Bottom, piece.Top, InverseLerp(lowest.y, highest.y, point.y)));
    paint.a = piece.Glows ? 255 : 0;
    corners.push_back({piece.Matrix * Vec4(point, 1), {}, {}, paint, static_cast<float>(piece.Bone)});
  }
  return corners;
}

/// Zero for a triangle without area.
Vec3 FaceNormal(const std::vector<ModelVertex>& corners, glm::ivec3 triangle) {
  // With both edges at unit length, the size of the triangle has no effect on the cross product.
  const Vec3 first = corners[triangle.x].Position;
  return Normalized(glm::cross(Normalized(corners[triangle.y].Position - first),
                               Normalized(corners[triangle.z].Position - first)));
}

/// Gives each corner the mean normal of its faces, weighted by their angles there.
void AverageNormals(std::vector<ModelVertex>& corners, const std::vector<glm::ivec3>& triangles) {
  // Weighting by angle makes the result independent of how a face is cut: a square corner split
  // into 45 + 45 degrees counts as much as a whole one of 90.
  for (const glm::ivec3& triangle : triangles) {
    const Vec3 normal = FaceNormal(corners, triangle);
    for (int i = 0; i < 3; ++i) {
      ModelVertex& corner = corners[triangle[i]];
      const float cosine = glm::dot(Normalized(corners[triangle[(i + 1) % 3]].Position - corner.Position),
                                    Normalized(corners[triangle[(i + 2) % 3]].Position - corner.Position));
      // Rounding can bring the cosine slightly above 1, for which acos gives NaN.
      corner.Normal += normal * std::acos(std::clamp(cosine, -1.0f, 1.0f));
    }
  }
  for (ModelVertex& corner : corners) corner.Outward = corner.Normal = Normalized(corner.Normal);
}

void AddPiece(ModelGeometry& geometry, const ModelPiece& piece) {
  Surface surface = Tessellate(piece.Form, piece.Seed);
  // A mirroring matrix reverses the winding. Swapping two corners restores it, and must come
  // before the normals, which are taken from the winding.
  if (glm::determinant(piece.Matrix) < 0) {
    for (glm::ivec3& triangle : surface.Triangles) std::swap(triangle.y, triangle.z);
  }
  std::vector<ModelVertex> corners = CornersOf(piece, surface);
  AverageNormals(corners, surface.Triangles);
  // A corner's latest vertex serves again while the normal stays the same.
  std::vector<int> latest(corners.size(), -1);
  for (const glm::ivec3& triangle : surface.Triangles) {
    const Vec3 normal = FaceNormal(corners, triangle);
    // A triangle without area adds no index at all, so the indices stay in threes.
    for (int i = 0; i < 3 && normal != Vec3(); ++i) {
      ModelVertex vertex = corners[triangle[i]];
      // Outward keeps the mean normal even here, so that the outline does not tear open along hard
      // edges.
      if (!piece.Form.IsSmooth) vertex.Normal = normal;
      int& index = latest[triangle[i]];
      // A cosine of 0.999 is about 2.6 degrees. Through the reference, a new vertex replaces the
      // corner's latest one.
      if (index < 0 || glm::dot(geometry.Vertices[index].Normal, vertex.Normal) < 0.999f) {
        index = std::ssize(geometry.Vertices);
        geometry.Vertices.push_back(vertex);
      }
      geometry.Indices.push_back(index);
    }
  }
}

// Twice the signed area of the triangle: for a = (0, 0), b = (1, 0) and point = (0, 1) it is 1,
// and for (0, -1) it is -1.
float Side(Vec2 a, Vec2 b, Vec2 point) {
  return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

constexpr int ShadowSize = ModelGeometry::ShadowSize;

void Cover(std::vector<std::uint8_t>& shadows, Vec2 a, Vec2 b, Vec2 c) {
  // Puts the corners in the order for which inside means not negative on all three sides.
  if (Side(a, b, c) < 0) std::swap(b, c);
  // A triangle beyond the picture ends with first above last, so the loops do nothing.
  const Vec2Int first = glm::max(Vec2Int(glm::min(a, glm::min(b, c))), 0);
  const Vec2Int last = glm::min(Vec2Int(glm::max(a, glm::max(b, c))), ShadowSize - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 point(x + 0.5f, y + 0.5f);
      if (Side(a, b, point) >= 0 && Side(b, c, point) >= 0 && Side(c, a, point) >= 0)
        shadows[y * ShadowSize + x] = 255;
    }
  }
}

/// Leaves the border clear, because the ground beyond the picture repeats it.
std::vector<std::uint8_t> Softened(const std::vector<std::uint8_t>& sharp) {
  std::vector<std::uint8_t> soft(sharp.size());
  for (int y = 1; y + 1 < ShadowSize; ++y) {
    for (int x = 1; x + 1 < ShadowSize; ++x) {
      int sum = 0;
      // The mean of the pixel and its eight neighbours: three covered ones give 765 / 9 = 85.
      for (int i = 0; i < 9; ++i) sum += sharp[(y + i / 3 - 1) * ShadowSize + x + i % 3 - 1];
      soft[y * ShadowSize + x] = static_cast<std::uint8_t>(sum / 9);
    }
  }
  return soft;
}

}  // namespace

ModelGeometry ModelGeometry::Of(std::span<const ModelPiece> pieces) {
  ModelGeometry geometry;
  ForEachPiece(pieces, [&](const ModelGeometry& piece) {
    // Indices count from the piece's own first vertex, so after 24 earlier vertices index 0
    // becomes 24.
    const auto first = static_cast<std::uint32_t>(geometry.Vertices.size());
    geometry.Vertices.insert(geometry.Vertices.end(), piece.Vertices.begin(), piece.Vertices.end());
    for (std::uint32_t index : piece.Indices) geometry.Indices.push_back(first + index);
  });
  return geometry;
}

void ModelGeometry::ForEachPiece(std::span<const ModelPiece> pieces,
                                 FunctionView<void(const ModelGeometry&)> take) {
  ModelGeometry geometry;
  for (const ModelPiece& piece : pieces) {
    geometry.Vertices.clear();
    geometry.Indices.clear();
    AddPiece(geometry, piece);
    // The next turn clears this buffer, so `take` must copy what it wants to keep.
    take(geometry);
  }
}

std::vector<std::uint8_t> ModelGeometry::GroundShadows(std::span<const ModelPiece> pieces, Vec3 toSun,
                                                       float reach) {
  std::vector<std::uint8_t> shadows(static_cast<std::size_t>(ShadowSize) * ShadowSize);
  const auto project = [&](Vec3 point) {
    // Slides the point away from the sun down to the ground: (0, 2, 0) with the sun at (0.6, 0.8,
    // 0) lands at x = 0 - 0.6 * 2.5 = -1.5. The lower bound on toSun.y limits the shadows of a low
    // sun and avoids a division by zero.
    const Vec3 ground = point - toSun * (std::max(point.y, 0.0f) / std::max(toSun.y, GroundTop));
    // Maps -reach to 0 and reach to 1024; reach must be above 0.
    return (Vec2(ground.x, ground.z) / reach + 1.0f) * (ShadowSize / 2.0f);
  };
  ForEachPiece(pieces, [&](const ModelGeometry& piece) {
    for (std::size_t i = 0; i < piece.Indices.size(); i += 3) {
      const auto corner = [&](int n) { return piece.Vertices[piece.Indices[i + n]].Position; };
      if (std::max({corner(0).y, corner(1).y, corner(2).y}) < GroundTop) continue;
      Cover(shadows, project(corner(0)), project(corner(1)), project(corner(2)));
    }
  });
  return Softened(shadows);
}

}  // namespace engine
