#include "engine/ui/text/DistanceField.h"

namespace engine {
namespace {

constexpr float Far = 1e6f;

/// Replaces each of `count` values by the least sum of any value and its squared distance. Those sums are
/// parabolas, so this is their lower envelope.
class Envelope {
 public:
  void Apply(float* values, int count, int stride) {
    parabolas.clear();
    for (int i = 0; i < count; ++i) {
      if (values[i * stride] < Far) Add({static_cast<float>(i), values[i * stride]});
    }
    if (parabolas.empty()) return;
    std::size_t lowest = 0;
    for (int i = 0; i < count; ++i) {
      while (lowest + 1 < parabolas.size() && parabolas[lowest + 1].LowestFrom < i) ++lowest;
      const float distance = i - parabolas[lowest].Place;
      values[i * stride] = parabolas[lowest].Height + distance * distance;
    }
  }

 private:
  struct Parabola {
    float Place, Height;
    float LowestFrom = -Far;
  };

  void Add(Parabola next) {
    for (; !parabolas.empty(); parabolas.pop_back()) {
      const Parabola& last = parabolas.back();
      next.LowestFrom =
          ((next.Height - last.Height) / (next.Place - last.Place) + next.Place + last.Place) / 2;
      if (next.LowestFrom > last.LowestFrom) break;
    }
    parabolas.push_back(next);
  }

  std::vector<Parabola> parabolas;
};

/// The squared distances to the inside, or to the outside. Partial coverage places the outline within a
/// pixel.
std::vector<float> SquaredDistances(std::vector<float> values, Vec2Int size, bool toInside) {
  for (float& value : values) {
    const float share = toInside ? value : 1 - value;
    const float gap = std::max(0.5f - share, 0.0f);
    value = share == 0 ? Far : gap * gap;
  }
  Envelope envelope;
  for (int x = 0; x < size.x; ++x) envelope.Apply(&values[x], size.y, size.x);
  for (int y = 0; y < size.y; ++y) envelope.Apply(&values[y * size.x], size.x, 1);
  return values;
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, Vec2Int size) {
  std::vector<float> distances = SquaredDistances(coverage, size, false);
  const std::vector<float> toInside = SquaredDistances(coverage, size, true);
  for (std::size_t i = 0; i < distances.size(); ++i)
    distances[i] = std::sqrt(distances[i]) - std::sqrt(toInside[i]);
  return distances;
}

}  // namespace engine
