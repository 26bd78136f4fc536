/*
 * Command-line entry: reads a recipe book and writes its effects and scores as wave files into a
 * folder. It returns 0 on success, 1 when reading or rendering fails and 2 for a wrong number of
 * arguments.
 */
#include <fmt/core.h>

#include <cstdio>

#include "engine/base/ReadValue.h"
#include "synth/Render.h"
#include "synth/WaveWriter.h"

namespace {

namespace fs = std::filesystem;

/// Replaces the folder's content: "Name.wav" for a score or a lone effect, "Name1.wav" onwards for variants.
void RenderBook(const synth::RecipeBook& book, const fs::path& folder) {
  fs::create_directories(folder);
  // The paths are collected first, because removing files while a directory iterator is running
  // may change what it visits.
  for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
    if (file.extension() == ".wav") fs::remove(file);
  }
  for (const synth::Effect& effect : book.Effects) {
    for (int variant = 0; variant < effect.Variants; ++variant) {
      const std::string number = effect.Variants > 1 ? std::to_string(variant + 1) : "";
      synth::WriteWave(folder / (effect.Name + number + ".wav"), std::array{RenderEffect(effect, variant)});
    }
  }
  for (const synth::Score& score : book.Scores) {
    synth::WriteWave(folder / (score.Name + ".wav"), RenderScore(score), score.SampleRate);
  }
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 3) {
    fmt::print(stderr, "Usage: aeonmarch-synth RECIPES.json OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    // The recipes are parsed before RenderBook starts, so a malformed file leaves the old waves in
    // place. An error during rendering comes after they are gone.
    RenderBook(engine::Read<synth::RecipeBook>(engine::Json::ParseFile(arguments[1])), arguments[2]);
    return 0;
  } catch (const engine::DataError& error) {
    fmt::print(stderr, "error: {}\n", error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}: {}\n", arguments[1], error.what());
  }
  return 1;
}
