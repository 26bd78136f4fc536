/*
 * Reads model files into a ModelScript and hands out the words of their statements as text or
 * checked numbers. ParseFile nests the lines by indentation, and Include sorts the statements into
 * the script, going into the parents wherever it meets "extends". Parts, colours, clips and the
 * shadow reach replace earlier ones, while the other lines add up in the body. Mistakes in the
 * text end in a DataError that names the place and the word.
 */
#include "engine/render/model/ModelScript.h"

#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

// Bounds the recursion, so that files which extend each other end in an error instead of a stack
// overflow.
constexpr int MaxAncestors = 16;
constexpr float MaxCount = 2000;

std::string PathOf(std::string_view name) { return fmt::format("models/{}.model", name); }

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  // Without a comment, find gives npos and substr keeps the whole line.
  line = line.substr(0, line.find("//"));
  while (!(line = Trim(line)).empty()) words.emplace_back(TakeUntil(line, ' '));
  return words;
}

/// A line belongs to the block of the nearest line above it that is indented less.
std::vector<ModelStatement> ParseFile(const std::string& path) {
  // Owns the text that the views below point into.
  const std::string contents = ReadFile(Assets::Get().Locate(path));
  std::vector<ModelStatement> top;
  // The statements that can still receive lines, outermost first. The pointers stay valid because
  // a block grows only after its earlier statements have been popped from here.
  std::vector<std::pair<std::size_t, ModelStatement*>> open;
  std::string_view text = contents;
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = TakeUntil(text, '\n');
    ModelStatement statement{fmt::format("{}:{}", path, number), SplitWords(line)};
    if (statement.Words.empty()) continue;
    // After lines indented by 0 and 4, another one at 4 closes the second and joins the block of
    // the first.
    const std::size_t indent = line.find_first_not_of(' ');
    while (!open.empty() && open.back().first >= indent) open.pop_back();
    if (!open.empty()) {
      const std::string& opener = open.back().second->Words[0];
      if (opener != "part" && opener != "group" && opener != "bone" && opener != "on") {
        statement.Fail("only part, group, bone and on have indented lines", opener);
      }
    }
    auto& block = open.empty() ? top : open.back().second->Block;
    open.emplace_back(indent, &block.emplace_back(std::move(statement)));
  }
  return top;
}

void Include(ModelScript& script, const std::string& name, int depth);

void IncludeParents(ModelScript& script, WordReader& words, int depth) {
  do {
    // At least one name is required, and later parents are laid over earlier ones.
    const std::string& parent = words.Word();
    if (depth > MaxAncestors) words.Fail("a model cannot extend itself");
    if (!Assets::Get().HasFile(PathOf(parent))) words.Fail("there is no such model");
    Include(script, parent, depth + 1);
  } while (!words.AtEnd());
}

void Include(ModelScript& script, const std::string& name, int depth) {
  for (const ModelStatement& statement : ParseFile(PathOf(name))) {
    WordReader words(statement);
    const std::string& keyword = words.Word();
    if (keyword == "extends") {
      // Parents are read at this very point, so lines below "extends" override them and lines
      // above are overridden.
      IncludeParents(script, words, depth);
    } else if (keyword == "part") {
      // Replaces a part of the same name as a whole; the blocks are not merged.
      script.Parts[words.Word()] = statement.Block;
      if (!words.AtEnd()) statement.Fail("a part has only a name", words.Word());
    } else if (keyword == "color") {
      script.Colors[words.Word()] = statement;
    } else if (keyword == "clips") {
      script.Clips = statement;
    } else if (keyword == "shadows") {
      script.ShadowReach = words.Number();
    } else {
      script.Body.push_back(statement);
    }
  }
}

}  // namespace

void ModelStatement::Fail(std::string_view problem, std::string_view word) const {
  throw DataError(fmt::format("{}: {}: \"{}\"", Place, problem, word));
}

bool WordReader::AtNumber() const {
  return !AtEnd() &&
         std::string_view("-.0123456789").find(statement.Words[next][0]) != std::string_view::npos;
}

const std::string& WordReader::Word() {
  if (AtEnd()) Fail("the line ends too early");
  return statement.Words[next++];
}

float WordReader::Number() { return Numbers(1).x; }
Vec2 WordReader::Pair() { return Numbers(2); }
Vec3 WordReader::Triple() { return Numbers(3); }

int WordReader::Count(int least) {
  const float number = Number();
  // Tested before the cast, which is undefined for a float beyond the range of int. 2.5 fails the
  // last test, and so does NaN, which equals nothing.
  if (number < least || number > MaxCount || number != std::floor(number)) {
    Fail(fmt::format("expected a whole number from {} to {}", least, MaxCount));
  }
  return static_cast<int>(number);
}

Vec3 WordReader::Numbers(int count) {
  std::string_view text = Word();
  // For a triple, "2" gives (2, 2, 2) and "1,2,3" is taken as it stands, but "1,2" is refused.
  const auto given = std::ranges::count(text, ',') + 1;
  if (given != 1 && given != count) Fail(fmt::format("expected {} numbers, or one for all", count));
  Vec3 numbers;
  for (int i = 0; i < given; ++i) {
    const std::string_view item = TakeUntil(text, ',');
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), numbers[i]);
    // Checking the end refuses trailing characters, as in "3m".
    if (error != std::errc() || end != item.data() + item.size()) Fail("expected a number");
  }
  return given == 1 ? Vec3(numbers.x) : numbers;
}

// Needs a word to have been taken. Since ParseFile drops empty lines, the first Word of a
// statement succeeds.
void WordReader::Fail(std::string_view problem) const { statement.Fail(problem, statement.Words[next - 1]); }

ModelScript ModelScript::Read(const std::string& name) {
  std::string_view part = name;
  // Moves `part` past the colon: "tree:crown" leaves "crown", and a name without a colon leaves
  // nothing.
  const std::string file(TakeUntil(part, ':'));
  ModelScript script;
  Include(script, file, 0);
  if (!part.empty()) {
    // The parts and colours of the file stay available to this single line, which takes the place
    // of its body.
    script.Body = {{PathOf(file), {"use", std::string(part)}}};
    script.ShadowReach = 0;
  }
  return script;
}

}  // namespace engine
