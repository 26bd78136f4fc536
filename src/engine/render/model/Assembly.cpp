/*
 * Turns the lines of a model script into a flat list of coloured, placed pieces and a skeleton.
 * Run walks a block line by line: shapes become pieces, while bones, groups, parts and "on" lines
 * run a block once for each copy. A Setting goes down by value, so what a block changes in it
 * never reaches the lines around it. The skeleton and the clear areas are shared by the whole run,
 * so order matters: a bone must come before the lines that name it.
 */
#include "engine/render/model/Assembly.h"

#include <charconv>

#include "engine/base/Random.h"
#include "engine/base/ReadValue.h"
#include "engine/base/Strings.h"
#include "engine/render/model/ModelScript.h"
#include "engine/render/model/Placement.h"

namespace engine {
namespace {

constexpr int MaxDepth = 32;

/// What a line inherits from the lines around it.
struct Setting {
  Mat4 Matrix;
  int Bone = 0;
  bool IsMirrored = false;
  bool Glows = false;
  /// The colours that were given as "name=colour".
  std::map<std::string, Color, std::less<>> Colors;
  std::uint64_t Seed = 0;
  int Depth = 0;
};

/// In a mirror image, "ArmR" means "ArmL" and the other way round.
std::string SidedName(std::string name, const Setting& setting) {
  char& side = name.back();
  if (setting.IsMirrored && (side == 'L' || side == 'R')) side = side == 'L' ? 'R' : 'L';
  return name;
}

/// Depends on the line's own words only, so that editing one line does not reshuffle the others.
std::uint64_t SeedOf(const ModelStatement& line, std::uint64_t seed) {
  // Each word feeds the next seed, so word order counts; two lines with equal words in the same
  // block get equal seeds.
  for (const std::string& word : line.Words) seed = RandomStream(seed + AnimationHash(word)).Next();
  return seed;
}

class Assembler {
 public:
  Assembler(const ModelScript& script, std::string_view palette) : script(script), palette(palette) {}

  void Run(const std::vector<ModelStatement>& lines, const Setting& setting) {
    for (const ModelStatement& line : lines) {
      WordReader words(line);
      const std::string& keyword = words.Word();
      // Each nested block adds one to the depth, so a part that uses itself ends here instead of
      // recursing without end.
      if (setting.Depth > MaxDepth) words.Fail("a part cannot use itself");
      if (Shape::IsKeyword(keyword)) {
        AddShape(line, words, setting);
      } else if (keyword == "bone") {
        AddBone(line, words, setting);
      } else if (keyword == "clear") {
        // Holds for the placements read after it, in whatever block they stand. The braces make
        // the pairs read left to right.
        keptClear.push_back({words.Pair(), words.Pair()});
      } else {
        RunBlock(line, words, setting);
      }
    }
  }

  Assembly Result;

 private:
  /// Reads the rest of the line and gives the setting of each copy. `own` takes the options of the line's
  /// kind.
  template <class Options>
  std::vector<Setting> Place(const ModelStatement& line, WordReader& words, const Setting& outer,
                             Options* own) {
    Setting inner = outer;
    ++inner.Depth;
    Placement placement;
    while (!words.AtEnd()) {
      std::string_view option = words.Word();
      if (option == "glow") {
        inner.Glows = true;
      } else if (option.find('=') != std::string_view::npos) {
        const std::string name(TakeUntil(option, '='));
        // Looked up in the outer colours, so "a=b b=a" on one line swaps the two.
        inner.Colors[name] = ColorOf(option, line, outer);
      } else if (!placement.ReadOption(option, words) && !(own && own->ReadOption(option, words))) {
        words.Fail("there is no such option");
      }
    }
    // The placement gets this stream before the copies take their seeds from it, so a change in
    // what it draws changes those seeds too.
    RandomStream random(SeedOf(line, outer.Seed));
    std::vector<Setting> settings;
    for (const Placement::Copy& copy : placement.Copies(random, keptClear)) {
      Setting& setting = settings.emplace_back(inner);
      setting.Matrix = outer.Matrix * copy.Matrix;
      setting.IsMirrored ^= copy.IsMirrored;
      setting.Seed = random.Next();
    }
    return settings;
  }

  void AddShape(const ModelStatement& line, WordReader& words, const Setting& outer) {
    std::string_view top = words.Word();
    // "red>blue" leaves blue in `top`; a plain "red" leaves it empty, and red then serves for both
    // ends.
    const std::string_view bottom = TakeUntil(top, '>');
    Shape shape = Shape::Read(line.Words[0], words);
    // The options complete the shape before the first piece copies it. Colours are looked up per
    // copy, so that the line's own "name=colour" options count.
    for (const Setting& copy : Place(line, words, outer, &shape)) {
      Result.Pieces.push_back({shape, copy.Matrix, ColorOf(bottom, line, copy),
                               ColorOf(top.empty() ? bottom : top, line, copy), copy.Glows, copy.Bone,
                               copy.Seed});
    }
  }

  /// The lines below a bone keep the coordinates of those around it: "at" moves only the pivot.
  void AddBone(const ModelStatement& line, WordReader& words, const Setting& outer) {
    const std::string& name = words.Word();
    std::vector<Bone>& bones = Result.Skeleton.Bones;
    BoneMotion motion;
    for (Setting& copy : Place(line, words, outer, &motion)) {
      if (bones.size() == Skeleton::MaxBones) line.Fail("the model has too many bones", name);
      const std::string sided = SidedName(name, copy);
      const Quat axes = LookRotation(outer.Matrix[2], outer.Matrix[1]);
      // Pushed before its block runs, so that the bones and pieces in there can refer to its
      // index.
      bones.push_back({sided, AnimationHash(sided), outer.Bone, copy.Matrix[3], axes, motion});
      copy.Bone = std::ssize(bones) - 1;
      copy.Matrix = outer.Matrix;
      // The outer matrix lacks this line's own mirroring, so x is turned round here: a point at x
      // = 0.5 in the block lands at -0.5 in the outer coordinates.
      if (copy.IsMirrored != outer.IsMirrored) copy.Matrix[0] *= -1;
      Run(line.Block, copy);
    }
  }

  void RunBlock(const ModelStatement& line, WordReader& words, Setting outer) {
    const std::vector<ModelStatement>* block = &line.Block;
    if (line.Words[0] == "use") {
      const auto part = script.Parts.find(words.Word());
      if (part == script.Parts.end()) words.Fail("there is no such part");
      block = &part->second;
    } else if (line.Words[0] == "on") {
      // Changes the bone, not the coordinates. The name is sided before this line's options are
      // read, so mirrored copies that it makes itself share one bone.
      outer.Bone = Result.Skeleton.Find(SidedName(words.Word(), outer));
      if (outer.Bone < 0) words.Fail("there is no such bone above");
    } else if (line.Words[0] != "group") {
      words.Fail("no line starts like this here");
    }
    for (const Setting& copy : Place<Placement>(line, words, outer, nullptr)) Run(*block, copy);
  }

  /// "#rrggbb" or a name, either of which may be followed by "*brightness".
  Color ColorOf(std::string_view text, const ModelStatement& line, const Setting& setting,
                int depth = 0) const {
    std::string_view factor = text;
    const std::string_view name = TakeUntil(factor, '*');
    float brightness = 1;
    const char* end = factor.data() + factor.size();
    // "red*1.5" is half as bright again and "red*" keeps 1, but "red*1.5x" fails, since the number
    // must reach the end.
    if (!factor.empty() && std::from_chars(factor.data(), end, brightness).ptr != end) {
      line.Fail("expected a brightness after the star", text);
    }
    return (NamedColor(name, line, setting, depth) * brightness).WithAlpha(1);
  }

  Color NamedColor(std::string_view name, const ModelStatement& line, const Setting& setting,
                   int depth) const {
    if (name.starts_with('#')) return HexColor(name, line);
    // Colours given on the line or around it come before the script's, also while a definition of
    // the script is being resolved.
    if (const auto given = setting.Colors.find(name); given != setting.Colors.end()) return given->second;
    const auto defined = script.Colors.find(std::string(name));
    // Definitions that name each other in a circle end at the depth limit.
    if (defined == script.Colors.end() || depth > MaxDepth) line.Fail("there is no such colour", name);
    return ColorOf(VariantOf(defined->second), defined->second, setting, depth + 1);
  }

  static Color HexColor(std::string_view text, const ModelStatement& line) {
    try {
      return Read<Color>(Json(std::string(text)));
    } catch (const DataError&) {
      line.Fail("expected a colour as #rrggbb", text);
    }
  }

  /// Picks from "color name plain Palette=variant ...".
  std::string_view VariantOf(const ModelStatement& definition) const {
    if (definition.Words.size() < 3) definition.Fail("the colour has no value", definition.Words[1]);
    for (std::string_view variant : std::span(definition.Words).subspan(3)) {
      // With "color roof red Winter=white", the palette Winter gives white and another one red;
      // the first match wins.
      if (TakeUntil(variant, '=') == palette) return variant;
    }
    return definition.Words[2];
  }

  const ModelScript& script;
  std::string_view palette;
  std::vector<Rect> keptClear;
};

}  // namespace

Assembly Assembly::Of(const ModelScript& script, std::string_view palette) {
  Assembler assembler(script, palette);
  assembler.Run(script.Body, {});
  return std::move(assembler.Result);
}

}  // namespace engine
