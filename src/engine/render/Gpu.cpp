/*
 * Wraps OpenGL ES 3 shaders, meshes, textures and off-screen targets in owners that create their
 * GL names on construction and delete them through `GpuHandle`. The calls work on the context's
 * current bindings, so order matters: pick a target, apply a `DrawState`, use a shader, set its
 * uniforms, bind a texture, and only then draw a mesh. A shader that does not build and a
 * framebuffer that is not complete throw `std::runtime_error`. Colours are premultiplied by alpha
 * throughout, in blending and clearing alike.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Declares no inputs, so it links with a vertex shader whatever that one hands on.
constexpr std::string_view PlainFragmentSource = R"(
out vec4 result;

void main() { result = vec4(1); })";

// Counts for the whole process and is not atomic, so drawing has to stay on one thread.
std::int64_t drawCalls = 0;

// The GL functions are template arguments rather than parameters so that the lambda captures
// nothing, which is what lets it convert to the plain function pointer that `GpuHandle` stores.
template <auto Generate, auto Delete>
GpuHandle NewHandle() {
  GLuint name = 0;
  Generate(1, &name);
  return {name, [](unsigned doomed) { Delete(1, &doomed); }};
}

void SetSwitch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

// Shaders and programs report through different functions of the same form, hence the template. A
// log of more than 2047 characters is cut short, and GL still ends it with a null.
template <auto GetStatus, auto GetLog>
void RequireSuccess(GLuint name, GLenum status) {
  GLint isGood = GL_FALSE;
  GetStatus(name, status, &isGood);
  if (isGood) return;
  std::array<char, 2048> log{};
  GetLog(name, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("cannot build a shader: {}", log.data()));
}

void AttachStage(GLuint program, GLenum stage, std::string_view source) {
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
  const char* start = text.c_str();
  // Deleted when this function returns, but GL only marks an attached shader for deletion and
  // keeps it until the program lets go of it.
  const GpuHandle shader(glCreateShader(stage), glDeleteShader);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  RequireSuccess<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS);
  glAttachShader(program, shader);
}

struct AttributeFormat {
  int Components;
  GLenum Type;
  int ComponentBytes;
  bool IsNormalized;
};

// A normalized format turns whole numbers into fractions on the way to the shader: an unsigned
// byte of 255 arrives as 1.
AttributeFormat FormatOf(Attribute attribute) {
  switch (attribute) {
    case Attribute::Float: return {1, GL_FLOAT, sizeof(float), false};
    case Attribute::Float2: return {2, GL_FLOAT, sizeof(float), false};
    case Attribute::Float3: return {3, GL_FLOAT, sizeof(float), false};
    case Attribute::Float4: return {4, GL_FLOAT, sizeof(float), false};
    case Attribute::Bytes4: return {4, GL_UNSIGNED_BYTE, 1, true};
    case Attribute::SignedBytes4: return {4, GL_BYTE, 1, true};
  }
  throw std::logic_error("Unknown vertex attribute");
}

int ByteCount(Attribute attribute) {
  const AttributeFormat format = FormatOf(attribute);
  return format.Components * format.ComponentBytes;
}

/// Draws into a framebuffer for as long as it lives.
class BoundFramebuffer {
 public:
  // Saves the old binding and viewport before it changes them, so these objects can nest.
  // `GL_FRAMEBUFFER` stands for both the draw and the read binding, and the destructor points both
  // at the framebuffer that was drawn into before.
  BoundFramebuffer(GLuint framebuffer, Vec2Int size) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
  }
  BoundFramebuffer(const BoundFramebuffer&) = delete;
  ~BoundFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  }

 private:
  GLint previous = 0;
  std::array<GLint, 4> viewport{};
};

GpuHandle LinkProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  GpuHandle program(glCreateProgram(), glDeleteProgram);
  AttachStage(program, GL_VERTEX_SHADER, vertexSource);
  AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  RequireSuccess<glGetProgramiv, glGetProgramInfoLog>(program, GL_LINK_STATUS);
  return program;
}

}  // namespace

// Sets every switch and function it covers, also those at their defaults, so nothing carries over
// from the state applied before.
void DrawState::Apply() const {
  SetSwitch(GL_BLEND, Blends);
  // The source is added as it is because its colour already contains its alpha: white at alpha 0.5
  // is stored as 0.5, and over black gives 0.5 + 0 * 0.5 = 0.5.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetSwitch(GL_DEPTH_TEST, TestsDepth);
  // Equal depths pass, so the same triangles can be drawn again over themselves.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(WritesDepth);
  SetSwitch(GL_CULL_FACE, Culls != Cull::None);
  // GL's own default is the opposite, counterclockwise.
  glFrontFace(GL_CW);
  glCullFace(Culls == Cull::Front ? GL_FRONT : GL_BACK);
}

// Keeps a copy of the vertex source because `Current` may have to link the plain program much
// later.
Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : vertexSource(vertexSource), program{LinkProgram(vertexSource, fragmentSource)} {}

void Shader::Use() const { glUseProgram(Current().Name); }

void Shader::Set(const char* name, float value) const { glUniform1f(Location(name), value); }
void Shader::Set(const char* name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Vec3 value) const { glUniform3fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Vec4 value) const { glUniform4fv(Location(name), 1, &value.x); }

void Shader::Set(const char* name, std::span<const Vec4> values) const {
  if (!values.empty()) glUniform4fv(Location(name), values.size(), &values[0].x);
}

void Shader::Set(const char* name, std::span<const Mat4> values) const {
  if (!values.empty()) glUniformMatrix4fv(Location(name), values.size(), GL_FALSE, &values[0][0].x);
}

// The two programs number their uniforms independently, so each has its own `Locations`. `IsPlain`
// must not change between `Use` and the `Set` calls that follow, or the locations would belong to
// a program that is not in use.
Shader::Program& Shader::Current() const {
  if (!IsPlain) return program;
  if (!plain) plain.emplace(Program{LinkProgram(vertexSource, PlainFragmentSource)});
  return *plain;
}

// Compares addresses, not text, which is why a name must be a literal; the same text at another
// address merely adds a second entry. A uniform that the program lacks gets -1, which is
// remembered too and which `glUniform` ignores. The plain program relies on that for uniforms that
// only the real fragment shader reads.
int Shader::Location(const char* name) const {
  Program& current = Current();
  for (const auto& [known, location] : current.Locations) {
    if (known == name) return location;
  }
  return current.Locations.emplace_back(name, glGetUniformLocation(current.Name, name)).second;
}

Mesh::Mesh(std::initializer_list<Attribute> layout)
    : vertexArray(NewHandle<glGenVertexArrays, glDeleteVertexArrays>()),
      vertexBuffer(NewHandle<glGenBuffers, glDeleteBuffers>()),
      indexBuffer(NewHandle<glGenBuffers, glDeleteBuffers>()) {
  // The vertex array has to be bound first, since it records the index buffer's binding and the
  // attributes set below.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

  int stride = 0;
  // The stride must be complete before the first attribute is described. For Float3, Float2 and
  // Bytes4 it is 12 + 8 + 4 = 24, and the offsets are 0, 12 and 20.
  for (Attribute attribute : layout) stride += ByteCount(attribute);
  std::uintptr_t offset = 0;
  for (GLuint location = 0; Attribute attribute : layout) {
    const AttributeFormat format = FormatOf(attribute);
    // GL takes the offset into the bound buffer as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, format.Components, format.Type, format.IsNormalized, stride, start);
    offset += ByteCount(attribute);
  }
}

void Mesh::UploadBytes(std::span<const std::byte> vertices, std::span<const std::byte> indices,
                       int indexBytes) {
  // A mesh that is filled a second time is likely to be filled again.
  const GLenum usage = indexCount == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  glBindVertexArray(vertexArray);
  // Unlike the index buffer, this binding is not part of the vertex array, so it has to be made
  // again.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
  // Comes after `usage` is chosen, which depends on the old count. Twelve bytes of two-byte
  // indices make 6.
  indexCount = static_cast<int>(indices.size_bytes() / indexBytes);
  this->indexBytes = indexBytes;
}

// `first` counts indices, while GL wants bytes: 6 with two-byte indices becomes an offset of 12.
// An empty mesh returns early and does not count as a draw call.
void Mesh::Draw(int first, int count) const {
  if (count <= 0) return;
  glBindVertexArray(vertexArray);
  // GL takes the offset into the bound buffer as a pointer.
  const auto* start = reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
      static_cast<std::uintptr_t>(first) * indexBytes);
  glDrawElements(GL_TRIANGLES, count, indexBytes == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, start);
  ++drawCalls;
}

std::int64_t Mesh::DrawCallsSoFar() { return drawCalls; }

Texture::Texture(Vec2Int size, int levels, Texels texels)
    : texture(NewHandle<glGenTextures, glDeleteTextures>()), size(size), levels(levels), texels(texels) {
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, levels, texels == Texels::Alpha ? GL_R8 : GL_RGBA8, size.x, size.y);
  // All four channels read the one stored byte, so an alpha of 0.5 appears as (0.5, 0.5, 0.5,
  // 0.5), which is premultiplied white.
  if (texels == Texels::Alpha) {
    for (GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Takes the bitmap by value because it is replaced by its half at each level. A place of 24
// becomes 12, 6 and 3 on the way down; one that is not a multiple of 8 would lose its remainder in
// the shift and land off its texels.
void Texture::Write(Vec2Int place, Bitmap bitmap) {
  Bind();
  const bool isAlpha = texels == Texels::Alpha;
  // Rows of single bytes need not start on a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> alphas;
  for (int level = 0; level < levels; ++level) {
    if (level > 0) bitmap = bitmap.Halved();
    if (isAlpha) {
      alphas.resize(bitmap.Pixels.size());
      std::ranges::transform(bitmap.Pixels, alphas.begin(), [](const Pixel& pixel) { return pixel.a; });
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, place.x >> level, place.y >> level, bitmap.Size.x, bitmap.Size.y,
                    isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    isAlpha ? static_cast<const void*>(alphas.data()) : bitmap.Pixels.data());
  }
}

void Texture::WriteAlphas(std::span<const std::uint8_t> alphas) {
  // GL reads as many bytes as the texture has pixels, whatever the span's length, so a shorter
  // span would be read past its end.
  if (texels != Texels::Alpha || levels != 1 || std::ssize(alphas) != size.x * size.y)
    throw std::logic_error("Only a whole texture of one level of alphas takes them");
  Bind();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, alphas.data());
}

void Texture::Bind() const { glBindTexture(GL_TEXTURE_2D, texture); }

RenderTarget::RenderTarget(Vec2Int size, bool hasDepth)
    : framebuffer(NewHandle<glGenFramebuffers, glDeleteFramebuffers>()),
      color(NewHandle<glGenTextures, glDeleteTextures>()),
      depth(NewHandle<glGenRenderbuffers, glDeleteRenderbuffers>()),
      size(size),
      hasDepth(hasDepth) {
  // Puts the previous target back on leaving, also when the check below throws.
  const BoundFramebuffer bound(framebuffer, size);
  BindColors();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  if (hasDepth) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", size.x, size.y));
  }
}

void RenderTarget::DrawInto(FunctionView<void()> draw) const {
  const BoundFramebuffer bound(framebuffer, size);
  draw();
}

// Changes only the read binding, so the current draw target receives the copy. The read binding
// stays on this framebuffer afterwards, and an active scissor clips the copy.
void RenderTarget::CopyToCurrent(Vec2Int place) const {
  const Vec2Int end = place + size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, place.x, place.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyPartToCurrent(const Rect& pixels) const {
  // Widens the part to whole pixels: 10.3 to 20.2 becomes 10 to 21.
  const Vec2Int start = glm::floor(pixels.Min), end = glm::ceil(pixels.Max);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  const GLbitfield parts = GL_COLOR_BUFFER_BIT | (hasDepth ? GL_DEPTH_BUFFER_BIT : 0);
  // Depth can be copied only with `GL_NEAREST`, and only between equal depth formats.
  glBlitFramebuffer(start.x, start.y, end.x, end.y, start.x, start.y, end.x, end.y, parts, GL_NEAREST);
}

void RenderTarget::BindColors() const { glBindTexture(GL_TEXTURE_2D, color); }

Bitmap RenderTarget::ReadPixels() const {
  Bitmap bitmap(size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
  // OpenGL gives the bottom row first.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
  }
  return bitmap;
}

void ClearColor(Color color) {
  glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
  glClear(GL_COLOR_BUFFER_BIT);
}

// `glClear` obeys the depth mask, so after a state that does not write depth it would clear
// nothing. The mask stays on until the next `Apply`.
void ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void SetViewport(Vec2Int size) { glViewport(0, 0, size.x, size.y); }

// Rounds both corners rather than a corner and a size, so rectangles that share an edge neither
// overlap nor leave a gap: 0.4 to 10.6 gives corner 0 and size 11. GL rejects a negative size,
// hence the clamp to 0.
void SetScissor(const std::optional<Rect>& pixels) {
  SetSwitch(GL_SCISSOR_TEST, pixels.has_value());
  if (!pixels) return;
  const Vec2Int corner = glm::round(pixels->Min);
  const Vec2Int size = glm::max(Vec2Int(glm::round(pixels->Max)) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace engine
