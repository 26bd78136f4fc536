/*
 * Turns the words of a model script into shapes, and shapes into triangles. A preset gives each
 * keyword its defaults, Shape::Read adds the measures, and ReadOption overrides single values.
 * Tessellate then builds the exact surface and, for rough shapes, moves its corners at random. The
 * builders mostly describe a shape as a row of cross-sections and leave the skin between them to
 * Loft, so the direction in which loops run decides which way the triangles face.
 */
#include "engine/render/model/Shapes.h"

#include <numbers>
#include <numeric>

#include "engine/base/Random.h"
#include "engine/render/model/ModelScript.h"

namespace engine {
namespace {

using Kind = Shape::Kind;
/// A cross-section, running from +x towards +z when the shape grows along +y. It may be a single point.
using Loop = std::vector<Vec3>;

constexpr float Pi = std::numbers::pi_v<float>;

// A cone is a cylinder whose top tapers to nothing, and a rock is a rough ball with fewer sides
// and flat shading.
const std::map<std::string_view, Shape>& Presets() {
  static const std::map<std::string_view, Shape> presets{
      {"box", {}},
      {"ball", {.Type = Kind::Ball, .IsSmooth = true}},
      {"dome", {.Type = Kind::Dome, .IsSmooth = true}},
      {"rock", {.Type = Kind::Ball, .Roughness = 0.1f, .Sides = 6}},
      {"cyl", {.Type = Kind::Cylinder}},
      {"cone", {.Type = Kind::Cylinder, .Taper = Vec2(0), .Sides = 6}},
      {"ring", {.Type = Kind::Ring, .Sides = 10}},
      {"disc", {.Type = Kind::Disc, .Sides = 10}},
      {"rod", {.Type = Kind::Rod, .Sides = 5, .IsSmooth = true}},
      {"plate", {.Type = Kind::Plate}}};
  return presets;
}

// A size of exactly zero gives one point instead of a ring, which Loft closes into a tip. With 4
// sides and a size of 2 by 2, the first corner is at 135 degrees, about (-0.71, y, 0.71).
Loop Ellipse(Vec2 size, float y, int sides) {
  if (size == Vec2(0)) return {{0, y, 0}};
  Loop loop;
  for (int i = 0; i < sides; ++i) {
    // Half a step on, so that a flat side faces forward.
    const float angle = Pi / 2 + 2 * Pi * (i + 0.5f) / sides;
    loop.emplace_back(std::cos(angle) * size.x / 2, y, std::sin(angle) * size.y / 2);
  }
  return loop;
}

// A cut above zero replaces each corner by two: a 2 by 2 section cut by 0.25 has corners at (1,
// 0.75) and (0.75, 1) where (1, 1) was.
Loop Rectangle(Vec2 size, float y, float cut) {
  const Vec2 far = size / 2.0f;
  const Vec2 near = glm::max(far - cut, Vec2(0));
  if (cut == 0) return {{far.x, y, far.y}, {-far.x, y, far.y}, {-far.x, y, -far.y}, {far.x, y, -far.y}};
  return {{far.x, y, near.y},   {near.x, y, far.y},   {-near.x, y, far.y}, {-far.x, y, near.y},
          {-far.x, y, -near.y}, {-near.x, y, -far.y}, {near.x, y, -far.y}, {far.x, y, -near.y}};
}

// A fan from the loop's first corner, which suits convex loops only. A loop of one point gets no
// triangles. `facesUp` counts as 0 or 1 and swaps the last two corners, which turns the triangle
// over.
void AddCap(Surface& surface, int first, int count, bool facesUp) {
  for (int i = 1; i + 1 < count; ++i) {
    surface.Triangles.emplace_back(first, first + i + facesUp, first + i + !facesUp);
  }
}

/// A skin over the loops, from the lowest up.
Surface Loft(const std::vector<Loop>& loops, bool hasCaps = true) {
  Surface surface;
  int below = 0;
  int belowCount = 0;
  for (const Loop& loop : loops) {
    const int above = std::ssize(surface.Points);
    const int count = std::ssize(loop);
    surface.Points.insert(surface.Points.end(), loop.begin(), loop.end());
    // Neighbouring loops need equally many corners, unless one is a single point. The remainders
    // then wrap the last corner round to the first, or keep a single point in place, and the two
    // tests below drop the triangle that would have no width. Six corners under a tip thus make 6
    // triangles, not 12.
    for (int i = 0; belowCount > 0 && i < std::max(count, belowCount); ++i) {
      const int a = below + i % belowCount, b = below + (i + 1) % belowCount;
      const int c = above + i % count, d = above + (i + 1) % count;
      if (a != b) surface.Triangles.emplace_back(a, c, b);
      if (c != d) surface.Triangles.emplace_back(b, c, d);
    }
    below = above;
    belowCount = count;
  }
  if (hasCaps) {
    AddCap(surface, 0, std::ssize(loops.front()), false);
    AddCap(surface, below, belowCount, true);
  }
  return surface;
}

// Boxes and cylinders, tapered from bottom to top. With a bevel, the end sections are drawn in and
// the full width is kept between the shoulders. A box of 2 a side with a bevel of 0.2 is 1.6 wide
// at its ends and 2 wide from -0.8 to 0.8.
Surface Prism(const Shape& shape) {
  const float top = shape.Size.y / 2;
  const auto section = [&](float y, float inset) {
    const Vec2 full =
        Vec2(shape.Size.x, shape.Size.z) * Lerp(Vec2(1), shape.Taper, InverseLerp(-top, top, y));
    const Vec2 size = glm::max(full - 2 * inset, Vec2(0));
    // At the ends the cut is half the bevel, never zero, so the four sections of a bevelled box
    // have eight corners each and Loft can pair them.
    return shape.Type == Kind::Box ? Rectangle(size, y, shape.Bevel - inset / 2)
                                   : Ellipse(size, y, shape.Sides);
  };
  if (shape.Bevel == 0) return Loft({section(-top, 0), section(top, 0)});
  const float shoulder = std::max(top - shape.Bevel, 0.0f);
  return Loft(
      {section(-top, shape.Bevel), section(-shoulder, 0), section(shoulder, 0), section(top, shape.Bevel)});
}

/// A ball is centred on its origin; a dome stands on it.
Surface Round(const Shape& shape) {
  const bool isDome = shape.Type == Kind::Dome;
  // A ball of 8 sides gets 5 bands, with loops at -90, -54, -18, 18, 54 and 90 degrees; a dome of
  // 8 gets 3.
  const int bands = isDome ? (shape.Sides + 4) / 4 : shape.Sides / 2 + 1;
  std::vector<Loop> loops;
  for (int i = 0; i <= bands; ++i) {
    const float along = static_cast<float>(i) / bands;
    const float latitude = Lerp(isDome ? 0 : -Pi / 2, Pi / 2, along);
    // The size at a pole is set to zero outright, because the cosine of a rounded right angle is
    // not exactly zero and Ellipse would return a tiny ring. The foot of a dome is no pole: it
    // stays wide, and Loft caps it.
    const bool isPole = i == bands || (i == 0 && !isDome);
    const Vec2 size = Vec2(shape.Size.x, shape.Size.z) * Lerp(Vec2(1), shape.Taper, along);
    loops.push_back(Ellipse(size * (isPole ? 0 : std::cos(latitude)),
                            std::sin(latitude) * shape.Size.y / (isDome ? 1 : 2), shape.Sides));
  }
  return Loft(loops);
}

Surface Ring(const Shape& shape) {
  const Vec2 outer(shape.Size.x), inner(shape.Size.x - 2 * shape.Size.y);
  const float top = shape.Size.y / 2;
  const int sides = shape.Sides;
  return Loft({Ellipse(outer, -top, sides), Ellipse(outer, top, sides), Ellipse(inner, top, sides),
               Ellipse(inner, -top, sides), Ellipse(outer, -top, sides)},
              false);
}

Surface Rod(const Shape& shape) {
  const int last = std::ssize(shape.Points) - 1;
  std::vector<Loop> loops;
  Quat frame;
  for (int i = 0; i <= last; ++i) {
    // The path's direction at a point runs from the point before to the one after; the ends use
    // themselves for the missing neighbour.
    const Vec3 along = Normalized(shape.Points[std::min(i + 1, last)] - shape.Points[std::max(i - 1, 0)]);
    // Turns the previous frame by just what brings its up axis onto the path, so that the sections
    // do not twist against each other.
    frame = Quat(frame * AxisUp, along) * frame;
    // Goes by the number of the point, not by length along the path: 0.2 to 0.1 over three points
    // gives 0.2, 0.15 and 0.1. It needs at least two points, which Shape::Read sees to.
    const float thickness = Lerp(shape.Size.x, shape.Size.y, static_cast<float>(i) / last);
    for (Vec3& point : loops.emplace_back(Ellipse(Vec2(thickness), 0, shape.Sides))) {
      point = shape.Points[i] + frame * point;
    }
  }
  return Loft(loops);
}

// Twice the area of the triangle in the x-y plane, negative when it runs from +y towards +x.
float Turn(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a).z; }

/// Cuts an outline that runs from +x towards +y into triangles, one ear at a time.
std::vector<glm::ivec3> Triangulate(const Loop& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<glm::ivec3> triangles;
  // Ends when two corners are left, or when a whole round finds no ear; an outline that crosses
  // itself may thus be filled in part.
  for (std::size_t i = 0; left.size() > 2 && i < left.size(); ++i) {
    const glm::ivec3 ear(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
    const Vec3 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
    const auto isInside = [&](int other) {
      const Vec3 p = outline[other];
      // Compared by place, not by index, so a second corner at the same spot does not block the
      // ear.
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    if (Turn(a, b, c) < 0 || std::ranges::any_of(left, isInside)) continue;
    triangles.push_back(ear);
    left.erase(left.begin() + i);
    // Wraps to 0 with the loop's increment, as cutting an ear can make one of a corner that was
    // passed over.
    i = -1;
  }
  return triangles;
}

Surface Plate(const Shape& shape) {
  Loop outline = shape.Points;
  const int count = std::ssize(outline);
  float area = 0;
  // Adds up to twice the signed area, so an outline may be given in either direction and is
  // reversed here if need be.
  for (int i = 0; i < count; ++i) area += Turn({}, outline[i], outline[(i + 1) % count]);
  if (area < 0) std::ranges::reverse(outline);
  std::vector<Loop> faces{outline, outline};
  for (Vec3& point : faces[0]) point.z = shape.Size.x / 2;
  for (Vec3& point : faces[1]) point.z = -shape.Size.x / 2;
  // The face at +z comes first, as Loft needs the loops to run this way round against the
  // direction of growth for the rim to face out. The faces cannot be its caps, since an outline
  // may have hollows.
  Surface surface = Loft(faces, false);
  for (const glm::ivec3& triangle : Triangulate(outline)) {
    surface.Triangles.push_back(triangle);
    // The back face has the same corners, `count` further on, in the opposite order so that it
    // faces -z.
    surface.Triangles.push_back(glm::ivec3(triangle.x, triangle.z, triangle.y) + count);
  }
  return surface;
}

// A ring of corners joined to its centre, with triangles that face up only.
Surface Disc(const Shape& shape) {
  return Loft({Ellipse(Vec2(shape.Size), 0, shape.Sides), {Vec3()}}, false);
}

Surface ExactSurface(const Shape& shape) {
  switch (shape.Type) {
    case Kind::Ball:
    case Kind::Dome: return Round(shape);
    case Kind::Ring: return Ring(shape);
    case Kind::Disc: return Disc(shape);
    case Kind::Rod: return Rod(shape);
    case Kind::Plate: return Plate(shape);
    default: return Prism(shape);
  }
}

}  // namespace

bool Shape::IsKeyword(std::string_view keyword) { return Presets().contains(keyword); }

// The keyword must be one that IsKeyword accepts, as `at` throws on others. Rods need two points
// and plates three; further numbers are read as more points.
Shape Shape::Read(std::string_view keyword, WordReader& words) {
  Shape shape = Presets().at(keyword);
  const bool isRod = shape.Type == Kind::Rod;
  if (shape.Type == Kind::Plate) {
    shape.Size = Vec3(words.Number());
    while (shape.Points.size() < 3 || words.AtNumber()) shape.Points.emplace_back(words.Pair(), 0);
  } else if (isRod || shape.Type == Kind::Ring || shape.Type == Kind::Disc) {
    shape.Size = Vec3(words.Pair(), 0);
    while (isRod && (shape.Points.size() < 2 || words.AtNumber())) shape.Points.push_back(words.Triple());
  } else {
    shape.Size = words.Triple();
  }
  return shape;
}

// Options are taken for any kind, but only boxes and cylinders use a bevel, and only these, balls
// and domes use a taper.
bool Shape::ReadOption(std::string_view option, WordReader& words) {
  if (option == "taper") {
    Taper = words.Pair();
  } else if (option == "bevel") {
    Bevel = words.Number();
  } else if (option == "rough") {
    Roughness = words.Number();
  } else if (option == "sides") {
    Sides = words.Count(3);
  } else if (option == "smooth" || option == "flat") {
    IsSmooth = option == "smooth";
  } else {
    return false;
  }
  return true;
}

Surface Tessellate(const Shape& shape, std::uint64_t seed) {
  Surface surface = ExactSurface(shape);
  if (shape.Roughness == 0) return surface;
  RandomStream random(seed);
  // A disc keeps its depth in y, while it lies in x and z; without this swap its corners would
  // stray up and down.
  const Vec3 size = shape.Type == Kind::Disc ? Vec3(shape.Size.x, 0, shape.Size.y) : shape.Size;
  // Triangles share their corners, so neighbours move together and stay joined. The same shape and
  // seed give the same surface.
  for (Vec3& point : surface.Points) point += random.InsideUnitSphere() * size * shape.Roughness;
  return surface;
}

}  // namespace engine
