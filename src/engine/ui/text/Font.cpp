/*
 * Reads fonts through FreeType and supplies each character's measures and a picture that stores
 * distances to the outline instead of coverage. A font is a list of faces, and the first that has
 * a character provides it. `GlyphOf` settles the face, index and advance; `PictureOf` renders from
 * those when a picture is first wanted. Both results stay cached in `Font::Faces` as long as the
 * font lives.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/text/DistanceField.h"

namespace engine {
namespace {

/// Glyphs are drawn at this size, and their pictures kept at half of it.
constexpr int DrawnPixelsPerEm = 192;

struct FaceDescription {
  STORED_FIELDS(File, Scale, Weight)

  std::string File;
  // Applies to the drawn size and to the measures alike, so that pictures and spacing still match.
  float Scale = 1;
  // How far the outline moves outwards, as a share of the font size. It counts on both sides: 0.01
  // adds 0.02 to each advance.
  float Weight = 0;
};

struct FontDescription {
  STORED_FIELDS(Faces)

  std::vector<FaceDescription> Faces;
};

void Check(FT_Error error, const std::string& file) {
  if (error) throw DataError(fmt::format("fonts/{}: the font cannot be read (error {})", file, error));
}

/// One font file. Its measures are shares of the font size.
class Face {
 public:
  Face(FT_Library library, FaceDescription description) : description(std::move(description)) {
    // The parameter hides the field and has been moved from, hence `this->`.
    const std::string& file = this->description.File;
    FT_Face opened = nullptr;
    Check(FT_New_Face(library, Assets::Get().Locate("fonts/" + file).c_str(), 0, &opened), file);
    // Owned from here on, so the face is closed if the next check throws.
    face.reset(opened);
    Check(FT_Set_Pixel_Sizes(opened, 0, std::lround(DrawnPixelsPerEm * this->description.Scale)), file);
  }

  /// 0 when the face lacks the character.
  unsigned IndexOf(char32_t character) const { return FT_Get_Char_Index(face.get(), character); }

  float Advance(unsigned index) const {
    return ToShare(Load(index, FT_LOAD_NO_SCALE).metrics.horiAdvance) + 2 * description.Weight;
  }

  float Height(unsigned index) const { return ToShare(Load(index, FT_LOAD_NO_SCALE).metrics.horiBearingY); }

  float Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face.get(), left, right, FT_KERNING_UNSCALED, &kerning);
    return ToShare(kerning.x);
  }

  GlyphPicture Render(unsigned index) const {
    // The slot belongs to the face and is overwritten by the next `Load`, so its pixels are copied
    // before anything else is loaded.
    const FT_GlyphSlotRec& slot = Load(index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    // Leaves room around the glyph for the whole range of distances and for the added weight.
    const int margin = std::lround((Font::DistanceRange + description.Weight) * DrawnPixelsPerEm);
    const Vec2Int drawn(slot.bitmap.width, slot.bitmap.rows);
    // Rounded up to even numbers, as the picture is halved later: 101 drawn pixels with margins of
    // 20 make 142, not 141.
    const Vec2Int size = (drawn + 2 * margin + 1) / 2 * 2;

    std::vector<float> coverage(size.x * size.y);
    for (int y = 0; y < drawn.y; ++y) {
      for (int x = 0; x < drawn.x; ++x) {
        // Rows are `pitch` bytes apart, which can be more than the width.
        coverage[(y + margin) * size.x + x + margin] = slot.bitmap.buffer[y * slot.bitmap.pitch + x] / 255.0f;
      }
    }

    // `bitmap_top` counts upwards from the baseline while rows run downwards, so the bottom edge
    // is the padded top less the height.
    const Vec2 corner(slot.bitmap_left - margin, slot.bitmap_top + margin - size.y);
    // The shift to the right puts half of the advance's extra width on either side of the glyph.
    const Vec2 boxMin = corner / float{DrawnPixelsPerEm} + Vec2(description.Weight, 0);
    // Every channel holds the same distance, so the glyph keeps one byte a pixel until it is packed.
    const Bitmap picture = Encode(SignedDistances(coverage, size), size).Halved();
    std::vector<std::uint8_t> distances(picture.Pixels.size());
    std::ranges::transform(picture.Pixels, distances.begin(), [](const Pixel& pixel) { return pixel.a; });
    return {Sprite(picture.Size,
                   [size = picture.Size, distances = std::move(distances)] {
                     Bitmap bitmap(size);
                     std::ranges::transform(distances, bitmap.Pixels.begin(),
                                            [](std::uint8_t distance) { return Pixel(distance); });
                     return bitmap;
                   }),
            {boxMin, boxMin + Vec2(size) / float{DrawnPixelsPerEm}}};
  }

 private:
  const FT_GlyphSlotRec& Load(unsigned index, FT_Int32 flags) const {
    Check(FT_Load_Glyph(face.get(), index, flags), description.File);
    return *face->glyph;
  }

  // At a scale of 1.2, 500 units of 1000 per em become 0.6.
  float ToShare(FT_Pos fontUnits) const { return description.Scale * fontUnits / face->units_per_EM; }

  Bitmap Encode(const std::vector<float>& distances, Vec2Int size) const {
    Bitmap bitmap(size);
    std::ranges::transform(distances, bitmap.Pixels.begin(), [this](float pixels) {
      const float distance = pixels / DrawnPixelsPerEm + description.Weight;
      // With no weight, the outline itself is at distance 0 and becomes 128; higher values lie
      // inside.
      return Pixel(std::lround(255 * InverseLerp(-Font::DistanceRange, Font::DistanceRange, distance)));
    });
    return bitmap;
  }

  FaceDescription description;
  std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> face{nullptr, &FT_Done_Face};
};

}  // namespace

struct Font::Faces {
  /// Opens a face when a character is first looked for in it: a fallback that no text reaches, such as the
  /// large face behind the Cyrillic font in an English game, then maps none of its file.
  const Face& At(int index) {
    std::unique_ptr<Face>& face = List[index];
    if (!face) face = std::make_unique<Face>(Library.get(), Descriptions[index]);
    return *face;
  }

  // Declared before `List` so that it is destroyed after it: faces must be closed while their
  // library still exists.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{nullptr, &FT_Done_FreeType};
  std::vector<FaceDescription> Descriptions;
  std::vector<std::unique_ptr<Face>> List;
  float CapHeight = 0;
  std::unordered_map<char32_t, Glyph> Glyphs;
  // Keyed by address, which works because an `unordered_map` does not move its elements when it
  // grows. The glyph must therefore be the one that `GlyphOf` returned, not a copy.
  std::unordered_map<const Glyph*, GlyphPicture> Pictures;
};

Font::Font() : faces(std::make_unique<Faces>()) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::LoadAsset(const std::string& name) {
  const Json document = Assets::Get().ReadDocument("Resources/" + name + ".json");
  const auto description = Read<FontDescription>(document);
  if (description.Faces.empty()) document.Fail("a font needs a face");

  std::unique_ptr<Font> font(new Font);
  Faces& faces = *font->faces;
  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library), name);
  faces.Library.reset(library);
  for (const FaceDescription& face : description.Faces) Assets::Get().Locate("fonts/" + face.File);
  faces.Descriptions = description.Faces;
  // The null entries are faces not opened yet; `At` uses one index for both lists.
  faces.List.resize(faces.Descriptions.size());
  // This opens the first face at once. If it lacks an H, the index is 0 and the height is that of
  // its missing-character glyph.
  faces.CapHeight = faces.At(0).Height(faces.At(0).IndexOf('H'));
  return font;
}

const Glyph& Font::GlyphOf(char32_t character) const {
  const auto [entry, isNew] = faces->Glyphs.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;
  for (int face = 0; face < std::ssize(faces->List); ++face) {
    if (faces->At(face).IndexOf(character) != 0) {
      glyph.Face = face;
      break;
    }
  }
  // When no face has the character, `Face` keeps its default and the index is 0, FreeType's glyph
  // for missing characters. That result is cached like the others.
  glyph.Index = faces->At(glyph.Face).IndexOf(character);
  glyph.Advance = faces->At(glyph.Face).Advance(glyph.Index);
  return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  // Glyph indices mean something only within their own file, so a pair from two faces gets no
  // kerning.
  return left.Face == right.Face ? faces->At(left.Face).Kerning(left.Index, right.Index) : 0;
}

float Font::CapHeight() const { return faces->CapHeight; }

const GlyphPicture& Font::PictureOf(const Glyph& glyph) const {
  auto entry = faces->Pictures.find(&glyph);
  if (entry == faces->Pictures.end()) {
    entry = faces->Pictures.emplace(&glyph, faces->At(glyph.Face).Render(glyph.Index)).first;
  }
  return entry->second;
}

}  // namespace engine
