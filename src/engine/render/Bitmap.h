#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Red, green, blue and alpha, with the colour already multiplied by the alpha.
using Pixel = glm::vec<4, std::uint8_t>;

Pixel ToPixel(Color color);

/// Pixels in memory, the top row first.
struct Bitmap {
  Vec2Int Size;
  std::vector<Pixel> Pixels;

  Bitmap() = default;
  /// Transparent all over.
  explicit Bitmap(Vec2Int size) : Size(size), Pixels(static_cast<std::size_t>(size.x) * size.y) {}

  static Bitmap ReadPng(const std::filesystem::path& file);
  /// Reads only the file's header.
  static Vec2Int ReadPngSize(const std::filesystem::path& file);
  void WritePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return Pixels[y * Size.x + x]; }
  Pixel At(int x, int y) const { return Pixels[y * Size.x + x]; }

  /// At half the size, each pixel the mean of four.
  Bitmap Halved() const;
};

}  // namespace engine
