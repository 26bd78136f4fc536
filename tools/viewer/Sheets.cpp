/*
 * Builds each contact sheet by collecting bitmaps in a flat list and handing them to one grid
 * function, whose column count decides what shares a row. Close-ups are painted as portraits,
 * while the battle and base views are shot from a Stage. Grids are bitmaps too, so they can be
 * cells of a larger grid.
 */
#include "viewer/Sheets.h"

#include "engine/assets/Assets.h"

#include "engine/render/model/Model.h"
#include "engine/render/model/Portrait.h"
#include "viewer/Stage.h"

namespace viewer {

using namespace engine;

namespace {

constexpr Pixel Paper{196, 208, 222, 255};
constexpr int CellSize = 320;
constexpr std::array Roles{"Melee", "Ranged", "Heavy"};

/// Lays pictures out in rows of `columns`, each in a cell as large as the largest.
Bitmap Grid(const std::vector<Bitmap>& pictures, int columns) {
  Vec2Int cell;
  for (const Bitmap& picture : pictures) cell = glm::max(cell, picture.Size);
  const int count = std::ssize(pictures);
  // Fewer pictures than columns narrow the sheet, and the rows round up: 7 pictures in 3 columns
  // need (7 + 2) / 3 = 3 rows.
  Bitmap sheet(cell * Vec2Int(std::min(columns, count), (count + columns - 1) / columns));
  std::ranges::fill(sheet.Pixels, Paper);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < pictures[i].Size.y; ++y) {
      for (int x = 0; x < pictures[i].Size.x; ++x) {
        const Vec4 pixel = pictures[i].At(x, y);
        // Blends with colours already multiplied by their alpha, so the pixel is added unscaled
        // and the paper fills in the rest. Alpha 255 hides the paper, alpha 0 adds all of it, and
        // the result is always opaque.
        sheet.At(i % columns * cell.x + x, i / columns * cell.y + y) =
            pixel + Vec4(Paper) * (1 - pixel.a / 255);
      }
    }
  }
  return sheet;
}

Portrait CloseUp(PortraitFigure figure) {
  return {.Size = Vec2Int(CellSize),
          .Rotation = FromEuler({22, 0, 0}),
          .OutlineWidth = 0.005f,
          .Figures = {std::move(figure)}};
}

Bitmap Picture(const std::string& model, const char* palette, float heading, const char* clip = "Idle",
               float time = 0) {
  return CloseUp({.Model = model, .Palette = palette, .Heading = heading, .Clip = clip, .Time = time})
      .Paint("");
}

Bitmap EraPicture(const std::string& era) { return PortraitOfKind("").Paint(era + "/").Halved(); }

Bitmap CloseUps(const std::string& era) {
  std::vector<Bitmap> cells;
  // Two rows of roles plus the base, the era picture and the projectile pair: 2 * 3 + 3 = 9 cells,
  // which fill three rows of three.
  cells.reserve(2 * Roles.size() + 3);
  for (const char* role : Roles) cells.push_back(Picture(era + "/" + role, "Player", 150));
  for (const char* role : Roles) cells.push_back(Picture(era + "/" + role, "Enemy", 245, "Attack", 0.48f));
  cells.push_back(Picture(era + "/Base", "Enemy", 205));
  cells.push_back(EraPicture(era));
  // Halved and stacked in one column, the two projectiles share a single cell.
  cells.push_back(Grid({Picture(era + "/Projectile", "Player", 110).Halved(),
                        Picture(era + "/HeavyProjectile", "Player", 110).Halved()},
                       1));
  return Grid(cells, Roles.size());
}

}  // namespace

Bitmap ModelsSheet(Names models) {
  std::vector<Bitmap> cells;
  for (const std::string& model : models) {
    for (float heading : {150, 90}) cells.push_back(Picture(model, "Player", heading));
    for (float heading : {25, 205}) cells.push_back(Picture(model, "Enemy", heading));
  }
  // Four cells are pushed for each model, so four columns keep each model on its own row.
  return Grid(cells, 4);
}

Bitmap ClipsSheet(Names models) {
  const std::vector<std::pair<const char*, float>> moments{
      {"Attack", 0}, {"Attack", 0.2f}, {"Attack", 0.35f},     {"Attack", 0.5f}, {"Attack", 0.6f},
      {"Run", 0},    {"Run", 0.3f},    {"VictoryIdle", 0.4f}, {"Death", 1},     {"UndeadRisen", 0.3f}};
  std::vector<Bitmap> cells;
  for (const std::string& model : models) {
    // The distance from the origin to the farthest vertex. It is measured once for each model, so
    // all its moments are drawn to the same scale and can be compared, while large and small
    // models fill their cells alike.
    float reach = 0;
    for (const ModelVertex& vertex : LoadAsset<Model>(model).Geometry("").Vertices) {
      reach = std::max(reach, glm::length(vertex.Position));
    }
    for (const auto& [clip, time] : moments) {
      Portrait cell =
          CloseUp({.Model = model, .Palette = "Player", .Heading = 110, .Clip = clip, .Time = time});
      // 320 * 5 / 8 = 200 pixels, which keeps a row of ten moments at 2000.
      cell.Size = Vec2Int(CellSize * 5 / 8);
      // As wide as it is high, 1.8 times the reach, to match the square cell. A reach of 2 gives x
      // from -1.8 to 1.8 and y from -0.8 to 2.8, with more room above the origin than below.
      cell.Frame = Rect{Vec2(-0.9f, -0.4f) * reach, Vec2(0.9f, 1.4f) * reach};
      cells.push_back(cell.Paint(""));
    }
  }
  return Grid(cells, moments.size());
}

Bitmap EraSheet(Names eras) {
  std::vector<Bitmap> cells;
  for (const std::string& era : eras) {
    // Destroyed at the end of each pass, so the stages of two eras never exist together.
    const Stage stage(era);
    cells.push_back(Grid({stage.Shoot("Battle"), stage.Shoot("Base")}, 2));
    cells.push_back(CloseUps(era));
  }
  // Each era adds two cells, its views and its close-ups, and so takes one row.
  return Grid(cells, 2);
}

Bitmap BattlesSheet(Names eras) {
  std::vector<Bitmap> cells;
  for (const std::string& era : eras) cells.push_back(Stage(era).Shoot("Battle"));
  return Grid(cells, 6);
}

Bitmap PortraitsSheet(Names eras) {
  std::vector<Bitmap> cells;
  for (const std::string& era : eras) {
    cells.push_back(EraPicture(era));
    for (const char* role : Roles) cells.push_back(PortraitOfKind(role).Paint(era + "/"));
  }
  // Four pictures an era put two eras on each row.
  return Grid(cells, 8);
}

}  // namespace viewer
