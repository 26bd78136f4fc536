/*
 * Reads the options that place a thing and works out a matrix for each of its copies. Copies
 * starts from one place or from scattered spots, multiplies them by the repeats, and then applies
 * the thing's own matrix and the mirror. Random values are drawn from the caller's stream in a
 * fixed order, so an equal stream gives equal copies.
 */
#include "engine/render/model/Placement.h"

#include "engine/base/Random.h"
#include "engine/render/model/ModelScript.h"

namespace engine {
namespace {

Mat4 Move(Vec3 offset) { return ComposeMatrix(offset, Quat(), Vec3(1)); }

/// Of a few random spots, the one farthest from those taken, so that things spread without a pattern.
Vec2 FindRoom(RandomStream& random, const Rect& area, const std::vector<Vec2>& taken) {
  constexpr int Candidates = 4;
  Vec2 best;
  float mostRoom = -1;
  for (int i = 0; i < Candidates; ++i) {
    // Braces evaluate from left to right, which fixes the order of the two draws.
    const Vec2 spot = area.Min + area.Size() * Vec2{random.Value(), random.Value()};
    float room = std::numeric_limits<float>::max();
    // Squared distances are enough for a comparison. With nothing taken yet, all candidates tie
    // and the first one stays.
    for (Vec2 other : taken) room = std::min(room, glm::dot(spot - other, spot - other));
    if (room > mostRoom) best = spot;
    mostRoom = std::max(mostRoom, room);
  }
  return best;
}

}  // namespace

bool Placement::ReadOption(std::string_view option, WordReader& words) {
  if (option == "at") {
    position = words.Triple();
  } else if (option == "turn") {
    angles = words.Triple();
  } else if (option == "scale") {
    scale = words.Triple();
  } else if (option == "vary") {
    variation = words.Number();
  } else if (option == "mirror") {
    isMirrored = true;
  } else if (option == "repeat") {
    // Read in a statement of its own, because the order in which arguments are evaluated is not
    // fixed.
    const int count = words.Count(1);
    repeats.emplace_back(count, Move(words.Triple()));
  } else if (option == "around") {
    const int count = words.Count(1);
    // Without a step, the copies share a full circle: 6 of them stand 60 degrees apart.
    const Vec3 step = words.AtNumber() ? words.Triple() : Vec3(0, 360.0f / count, 0);
    repeats.emplace_back(count, glm::mat4_cast(FromEuler(step)));
  } else if (option == "scatter") {
    scatterCount = words.Count(1);
    scatterArea = {words.Pair(), words.Pair()};
  } else {
    // No word has been taken, so the caller can still try the option elsewhere.
    return false;
  }
  return true;
}

Mat4 Placement::OwnMatrix(RandomStream& random) const {
  if (variation == 0) return ComposeMatrix(position, FromEuler(angles), scale);
  const Quat heading = AngleAxis(random.Range(0.0f, 360.0f), AxisUp);
  // A variation of 0.2 scales by 0.8 to 1.2. The heading turns the thing about the vertical after
  // its own angles.
  return ComposeMatrix(position, heading * FromEuler(angles),
                       scale * (1 + random.Range(-variation, variation)));
}

std::vector<Placement::Copy> Placement::Copies(RandomStream& random, std::span<const Rect> keptClear) const {
  // The condition counts as 1 or 0: one place to start from without a scatter, none with it.
  std::vector<Mat4> places(scatterCount == 0);
  std::vector<Vec2> spots;
  for (int i = 0; i < scatterCount; ++i) {
    // Spots that are then dropped still count as taken, so the areas kept clear do not shift the
    // other spots.
    const Vec2 spot = spots.emplace_back(FindRoom(random, scatterArea, spots));
    if (std::ranges::none_of(keptClear, [spot](const Rect& area) { return area.Contains(spot); })) {
      places.push_back(Move({spot.x, 0, spot.y}));
    }
  }
  for (const auto& [count, step] : repeats) {
    const std::size_t perStep = places.size();
    // Reads places that it has just added: with 2 places and a count of 3, the third and fourth
    // are one step on, the fifth and sixth two.
    for (std::size_t i = 0; i < perStep * (count - 1); ++i) places.push_back(step * places[i]);
  }
  const Mat4 mirror = ComposeMatrix({}, Quat(), {-1, 1, 1});
  std::vector<Copy> copies;
  for (const Mat4& place : places) {
    const Mat4 matrix = place * OwnMatrix(random);
    copies.push_back({matrix});
    // The twin reuses the same random matrix and is flipped across x = 0, position included: 2
    // becomes -2.
    if (isMirrored) copies.push_back({mirror * matrix, true});
  }
  return copies;
}

}  // namespace engine
