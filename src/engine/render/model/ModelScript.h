#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// One line of a model file, with the lines of its block if it opens one.
struct ModelStatement {
  /// Throws a `DataError` of the form "file:line: problem: word".
  [[noreturn]] void Fail(std::string_view problem, std::string_view word) const;

  std::string Place;
  std::vector<std::string> Words;
  std::vector<ModelStatement> Block;
};

/// Takes the words of a statement from left to right.
class WordReader {
 public:
  explicit WordReader(const ModelStatement& statement) : statement(statement) {}

  bool AtEnd() const { return next == statement.Words.size(); }
  bool AtNumber() const;

  const std::string& Word();
  float Number();
  /// A whole number of at least `least`.
  int Count(int least);
  /// Numbers joined by commas; a single one stands for all.
  Vec2 Pair();
  Vec3 Triple();

  /// Blames the word that was taken last.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  Vec3 Numbers(int count);

  const ModelStatement& statement;
  std::size_t next = 0;
};

/// The text of "models/<name>.model" laid over the files that it extends. See docs/models.md.
struct ModelScript {
  /// "File:Part" stands for one part of that file alone.
  static ModelScript Read(const std::string& name);

  std::vector<ModelStatement> Body;
  std::map<std::string, std::vector<ModelStatement>> Parts;
  /// The "color" lines, by the name that they define.
  std::map<std::string, ModelStatement> Colors;
  std::optional<ModelStatement> Clips;
  /// How far from the origin the ground receives the model's own shadows; 0 for none.
  float ShadowReach = 0;
};

}  // namespace engine
