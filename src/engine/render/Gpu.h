#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/FunctionView.h"
#include "engine/render/Bitmap.h"

/// Thin owners of OpenGL objects. They need a context, so they are made only while something is being drawn:
/// hold them in a `std::optional` and fill that on first use.
namespace engine {

/// Owns one OpenGL name.
class GpuHandle {
 public:
  using Deleter = void (*)(unsigned);

  GpuHandle(unsigned name, Deleter deleter) : name(name), deleter(deleter) {}
  GpuHandle(GpuHandle&& other) noexcept : name(std::exchange(other.name, 0)), deleter(other.deleter) {}
  ~GpuHandle() {
    if (name != 0) deleter(name);
  }

  operator unsigned() const { return name; }

 private:
  unsigned name;
  Deleter deleter;
};

/// Front faces are those whose corners run clockwise on the screen, so that `cross(b - a, c - a)` points out.
enum class Cull { None, Back, Front };

struct DrawState {
  /// Blends colours that are premultiplied by their alpha.
  bool Blends = false;
  bool TestsDepth = true;
  bool WritesDepth = true;
  Cull Culls = Cull::Back;

  /// Holds for the draw calls that follow. Whoever draws applies a state first.
  void Apply() const;
};

class Shader {
 public:
  /// GLSL ES 3.00, without the version and precision lines. Throws with the compiler's log.
  Shader(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;

  /// Sets a uniform of the shader in use. `name` must be a string literal.
  void Set(const char* name, float value) const;
  void Set(const char* name, Vec2 value) const;
  void Set(const char* name, Vec3 value) const;
  void Set(const char* name, Vec4 value) const;
  void Set(const char* name, const Mat4& value) const { Set(name, std::span(&value, 1)); }
  void Set(const char* name, std::span<const Vec4> values) const;
  void Set(const char* name, std::span<const Mat4> values) const;

  /// For measuring only: while on, every shader keeps its corners but paints plain white, which is the least
  /// that a pixel can cost.
  static inline bool IsPlain = false;

 private:
  struct Program {
    GpuHandle Name;
    std::vector<std::pair<const char*, int>> Locations;
  };

  Program& Current() const;
  int Location(const char* name) const;

  std::string vertexSource;
  mutable Program program;
  /// Made when first asked for.
  mutable std::optional<Program> plain;
};

/// The type of one member of a vertex. `Bytes4` is a `Pixel`, which the shader sees from 0 to 1, and
/// `SignedBytes4` four signed bytes, which it sees from -1 to 1, such as the parts of a direction.
enum class Attribute { Float, Float2, Float3, Float4, Bytes4, SignedBytes4 };

/// Indexed triangles.
class Mesh {
 public:
  /// The members of a vertex, tightly packed; the n-th is the shader's `layout(location = n)`.
  explicit Mesh(std::initializer_list<Attribute> layout);

  /// Replaces the contents.
  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
    UploadBytes(std::as_bytes(std::span(vertices)), std::as_bytes(indices), sizeof(std::uint32_t));
  }
  /// Indices of two bytes, which do for up to 65536 vertices, take half the memory.
  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint16_t> indices) {
    UploadBytes(std::as_bytes(std::span(vertices)), std::as_bytes(indices), sizeof(std::uint16_t));
  }

  /// One draw call, with the shader in use.
  void Draw() const { Draw(0, indexCount); }
  /// Of `count` indices from `first` on.
  void Draw(int first, int count) const;
  int IndexCount() const { return indexCount; }

  /// How many draw calls the process has made.
  static std::int64_t DrawCallsSoFar();

 private:
  void UploadBytes(std::span<const std::byte> vertices, std::span<const std::byte> indices, int indexBytes);

  GpuHandle vertexArray;
  GpuHandle vertexBuffer;
  GpuHandle indexBuffer;
  int indexCount = 0;
  int indexBytes = sizeof(std::uint32_t);
};

/// What a texture keeps of each pixel. `Alpha` keeps one byte, and reads as white of that alpha: enough for a
/// mask, at a quarter of the memory.
enum class Texels { Color, Alpha };

/// A smoothly filtered texture. Texture coordinates count from the first pixel of a bitmap, its top left.
class Texture {
 public:
  /// Including the full size.
  static constexpr int MipLevels = 4;
  /// Places and sizes that are multiples of this fall on whole pixels at every level.
  static constexpr int Alignment = 1 << (MipLevels - 1);

  /// A texture that is only ever read at its full size needs one level.
  explicit Texture(Vec2Int size, int levels = MipLevels, Texels texels = Texels::Color);

  /// Fills a part at every level. The place and the size must be aligned.
  void Write(Vec2Int place, Bitmap bitmap);
  /// Fills the whole of a texture of one level and of `Texels::Alpha`, one byte a pixel from the top row on.
  void WriteAlphas(std::span<const std::uint8_t> alphas);
  void Bind() const;
  Vec2Int Size() const { return size; }

 private:
  GpuHandle texture;
  Vec2Int size;
  int levels;
  Texels texels;
};

/// Colour, and depth unless it is left out, to draw into, off screen. The colours are also a smoothly
/// filtered texture.
class RenderTarget {
 public:
  explicit RenderTarget(Vec2Int size, bool hasDepth = true);

  /// Runs `draw` with this as the target and then goes back to the previous one, even in the middle of a
  /// frame.
  void DrawInto(FunctionView<void()> draw) const;
  /// Copies the colours to the current target, at `place`.
  void CopyToCurrent(Vec2Int place = {}) const;
  /// Copies the colours of that part to the same part of the current target, and its depth if it has one,
  /// which the current target must have too.
  void CopyPartToCurrent(const Rect& pixels) const;
  /// Binds the colours as the texture to draw with.
  void BindColors() const;
  Bitmap ReadPixels() const;
  Vec2Int Size() const { return size; }

 private:
  GpuHandle framebuffer;
  GpuHandle color;
  GpuHandle depth;
  Vec2Int size;
  bool hasDepth;
};

/// These clear the current target.
void ClearColor(Color color);
void ClearDepth();

/// Draws into that much of the current target, from its bottom-left corner.
void SetViewport(Vec2Int size);

/// Limits drawing to that part of the target; with none, lifts the limit.
void SetScissor(const std::optional<Rect>& pixels);

}  // namespace engine
