/*
 * Converts pictures between PNG files, which hold straight colour, and pixels in memory, whose
 * colour is multiplied by alpha. Reading premultiplies and writing divides the alpha out again, so
 * faint pixels lose some precision on a round trip and fully transparent ones lose their colour.
 * Halving can take plain means because transparent pixels then weigh nothing.
 */
#include "engine/render/Bitmap.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace engine {
namespace {

using WidePixel = glm::ivec4;

constexpr int Channels = Pixel::length();
constexpr int Full = 255;

// Adding half the divisor rounds to nearest: colour 200 at alpha 128 gives (25600 + 127) / 255 =
// 100. The products need the wide type, as they overflow a byte.
Pixel Premultiplied(const WidePixel& pixel) {
  return {(glm::ivec3(pixel) * pixel.a + Full / 2) / Full, pixel.a};
}

Pixel Straightened(const WidePixel& pixel) {
  // Alpha 0 would divide by zero, and full alpha changes nothing.
  if (pixel.a == 0 || pixel.a == Full) return pixel;
  // Colour 100 at alpha 128 gives (25500 + 64) / 128 = 199. The cap matters where colour exceeds
  // alpha, which would otherwise wrap in a byte.
  return {glm::min((glm::ivec3(pixel) * Full + pixel.a / 2) / pixel.a, Full), pixel.a};
}

[[noreturn]] void FailToRead(const std::filesystem::path& file) {
  throw DataError(fmt::format("{}: not a picture: {}", file.string(), stbi_failure_reason()));
}

}  // namespace

Pixel ToPixel(Color color) {
  const Vec4 straight = glm::clamp(color.ToVec4(), 0.0f, 1.0f);
  // The added half turns the cut to whole bytes into rounding.
  return Vec4(Vec3(straight) * straight.a, straight.a) * float{Full} + 0.5f;
}

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
  Vec2Int size;
  const std::unique_ptr<stbi_uc[], decltype(&stbi_image_free)> bytes(
      stbi_load(file.c_str(), &size.x, &size.y, nullptr, Channels), stbi_image_free);
  if (!bytes) FailToRead(file);

  Bitmap bitmap(size);
  const stbi_uc* next = bytes.get();
  for (Pixel& pixel : bitmap.Pixels) {
    pixel = Premultiplied({next[0], next[1], next[2], next[3]});
    next += Channels;
  }
  return bitmap;
}

Vec2Int Bitmap::ReadPngSize(const std::filesystem::path& file) {
  Vec2Int size;
  if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) FailToRead(file);
  return size;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
  std::vector<Pixel> straight(Pixels.size());
  std::ranges::transform(Pixels, straight.begin(), Straightened);

  std::string png;
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  // A stride of 0 means tightly packed rows. Encoding to memory first means a failure here leaves
  // the file untouched.
  if (!stbi_write_png_to_func(append, &png, Size.x, Size.y, Channels, straight.data(), 0)) {
    throw std::runtime_error(fmt::format("{}: cannot encode the picture", file.string()));
  }
  WriteFileWhole(std::filesystem::absolute(file), png);
}

Bitmap Bitmap::Halved() const {
  // An odd last row or column is dropped: a width of 5 gives 2, read from columns 0 to 3.
  Bitmap half(Size / 2);
  for (int y = 0; y < half.Size.y; ++y) {
    for (int x = 0; x < half.Size.x; ++x) {
      const WidePixel sum = WidePixel(At(2 * x, 2 * y)) + WidePixel(At(2 * x + 1, 2 * y)) +
                            WidePixel(At(2 * x, 2 * y + 1)) + WidePixel(At(2 * x + 1, 2 * y + 1));
      half.At(x, y) = (sum + 2) / 4;
    }
  }
  return half;
}

}  // namespace engine
