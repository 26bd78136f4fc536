/*
 * Command line tool that draws a contact sheet to a PNG or prints what eras cost to draw. The
 * arguments are checked first, then a headless platform and the engine are started, and only then
 * are assets loaded and scenes drawn. Bad arguments and exceptions both end in exit code 1, but
 * only the former print the usage.
 */
#include <fmt/format.h>

#include <cstdio>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/model/Model.h"
#include "viewer/Sheets.h"
#include "viewer/Stage.h"

namespace {

using namespace engine;
using namespace viewer;

constexpr const char* Usage =
    "usage: aeonmarch-viewer [--size WxH] era|battles|portraits OUT.png ERA...\n"
    "       aeonmarch-viewer models|clips OUT.png MODEL...\n"
    "       aeonmarch-viewer cost ERA...\n";

void PrintCosts(Names eras) {
  for (const std::string& era : eras) {
    // The temporary Stage lives until the end of this statement, so one era's scene is gone before
    // the next is built.
    fmt::print("{}: {:.1f} ms a frame; triangles:", era, Stage(era).MillisecondsPerFrame());
    for (const char* name : {"Melee", "Ranged", "Heavy", "Base", "Land"}) {
      // Three indices make a triangle, so 36 indices count as 12.
      fmt::print(" {} {}", name, LoadAsset<Model>(era + "/" + name).Geometry("").Indices.size() / 3);
    }
    fmt::print("\n");
  }
}

/// False when the arguments make no sense.
bool Run(Names arguments) {
  const std::map<std::string, Bitmap (*)(Names)> sheets{{"era", EraSheet},
                                                        {"battles", BattlesSheet},
                                                        {"portraits", PortraitsSheet},
                                                        {"models", ModelsSheet},
                                                        {"clips", ClipsSheet}};
  HeadlessSettings settings{.DataFolder = std::filesystem::temp_directory_path() / "aeonmarch-viewer"};
  if (arguments.size() >= 2 && arguments[0] == "--size") {
    Vec2Int& size = settings.ScreenSize;
    // Each side is read from at most four characters, so 9999 is the limit. "640x" fills only one
    // number and is refused.
    if (std::sscanf(arguments[1].c_str(), "%4dx%4d", &size.x, &size.y) != 2 || size.x < 1 || size.y < 1)
      return false;
    arguments = arguments.subspan(2);
  }
  const bool isCost = arguments.size() >= 2 && arguments[0] == "cost";
  // A sheet needs its name, the output path and at least one subject; the cost needs just one era.
  if (!isCost && (arguments.size() < 3 || !sheets.contains(arguments[0]))) return false;

  // The screen size must be settled by now. The engine is declared after the platform it uses, so
  // it is destroyed first.
  HeadlessPlatform platform(settings);
  const Engine running(platform, {FolderBesideProgram("assets")});
  platform.RequireGraphics();
  if (isCost) {
    PrintCosts(arguments.subspan(1));
  } else {
    sheets.at(arguments[0])(arguments.subspan(2)).WritePng(arguments[1]);
  }
  return true;
}

}  // namespace

int main(int count, char** values) {
  try {
    // Run gets only a view of this temporary vector, which lives until the call has returned.
    if (Run(std::vector<std::string>(values + 1, values + count))) return 0;
    fmt::print(stderr, Usage);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return 1;
}
