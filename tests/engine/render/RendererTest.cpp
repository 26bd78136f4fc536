/*
 * Draws small scenes with the renderer and judges them by the pixels read back, the number of draw
 * calls and the generation of the sprite atlas, which rises when the atlas is dropped. Most tests
 * add a Sketch, whose function fills a batch on each drawn frame, change a captured variable or a
 * setting, and capture again. The atlas tests depend on the order in which sprites are first
 * drawn, since that is when they are packed. Others compare a frame made the quick way with the
 * same frame drawn whole.
 */
#include "engine/render/Renderer.h"

#include <deque>

#include "engine/render/Batcher.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/EdgeSmoother.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/model/ModelRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
constexpr Rect WholeView{Vec2(-50), Vec2(50)};

// Draws whatever its function adds to the batch. The function is called again for each drawing, so
// a test can change a captured variable and see it in the next frame; what it captures by
// reference must outlive the sketch's last frame. Shapes must be set before the first drawing, as
// calling an empty std::function throws.
class Sketch final : public Drawable {
 public:
  Sketch() : Drawable(DrawQueue::Transparent) {}
  void Draw(const RenderView&, Batcher& batch) override { Shapes(batch); }

  std::function<void(Batcher&)> Shapes;
};

/// A world unit is a pixel, and the origin is in the middle of the screen.
class RendererTest : public EngineTest {
 protected:
  // This body runs after the camera member below is built, so the camera exists before the screen
  // gets its size.
  RendererTest() { platform.Settings.ScreenSize = {100, 100}; }

  // The sketch is returned so that a test can still set its queue, layer or sorting order before
  // the first frame.
  Sketch& AddSketch(std::function<void(Batcher&)> shapes) {
    auto& sketch = SceneObject::Create("Sketch").AddComponent<Sketch>();
    sketch.Shapes = std::move(shapes);
    return sketch;
  }
  Sketch& AddFill(Color color, float z) {
    Sketch& fill = AddSketch([color](Batcher& batch) { batch.AddRect(nullptr, {}, WholeView, color); });
    fill.Object().SetPosition({0, 0, z});
    return fill;
  }
  /// Draws the sprite over the whole view, for one frame.
  void ExpectDrawnAlone(const Sprite& sprite, Color color) {
    // Holds the sprite by reference and covers the whole view, so it has to be gone before the
    // next check.
    Sketch& sketch = AddSketch([&](Batcher& batch) { batch.AddRect(&sprite, {}, WholeView, Color::White); });
    ExpectColorAt({0, 0}, color);
    sketch.Object().Destroy();
    RunFrames(1);
  }
  static void ExpectColorAt(Vec2Int point, Color color) {
    // Units count upwards from the middle and picture rows downwards from the top: (0, 0) is pixel
    // (50, 49), (-50, 49) the top left (0, 0) and (49, -50) the bottom right (99, 99). Each call
    // captures a frame of its own.
    EXPECT_EQ(Renderer::Get().Capture().At(50 + point.x, 49 - point.y), ToPixel(color))
        << point.x << " " << point.y;
  }

  // The orthographic size is half the height of the view, so 50 gives 100 units on 100 pixels.
  // Places where nothing is drawn read as the blue background, and layers other than Default stay
  // out of this camera's sight.
  Camera& camera = Build(R"({"Position": [0, 0, -10], "Components": {"Camera":
      {"IsOrthographic": true, "OrthographicSize": 50, "Layers": ["Default"], "Background": "#0000ff"}}})")
                       .GetComponent<Camera>();
};

TEST_F(RendererTest, OrderIsByCameraThenSortingOrderThenDistance) {
  // The camera stands at z -10, so red at 1 is nearer than green at 2 and covers it, though it was
  // added first.
  AddFill(Red, 1);
  Sketch& far = AddFill(Green, 2);
  ExpectColorAt({0, 0}, Red);
  // A higher sorting order draws later and wins over the distance.
  far.SortingOrder = 1;
  ExpectColorAt({0, 0}, Green);

  // No camera sees this layer yet, so the white fill stays hidden until the overlay is built. At
  // depth 1 the overlay draws after the main camera; at -1 the main camera paints over it.
  AddFill(Color::White, 3).Object().Layer = Layer::Named("Ui");
  ExpectColorAt({0, 0}, Green);
  auto& overlay =
      Build(R"({"Position": [0, 0, -10], "Components": {"Camera": {"Layers": ["Ui"], "Depth": 1}}})");
  ExpectColorAt({0, 0}, Color::White);
  overlay.GetComponent<Camera>().Depth = -1;
  ExpectColorAt({0, 0}, Green);
}

TEST_F(RendererTest, SpritesStandUprightKeepToTheirOwnPixelsAndShareADrawCall) {
  const Sprite flag({2, 32}, [] {
    Bitmap bitmap({2, 32});
    // The first 32 of 64 pixels are the upper 16 rows, which must come out at the top of the
    // screen.
    for (int i = 0; i < 64; ++i) bitmap.Pixels[i] = ToPixel(i < 32 ? Red : Green);
    return bitmap;
  });
  AddSketch([&](Batcher& batch) {
    // The flag covers the coin wholly, so a trace of the coin at the corners would mean that the
    // flag reads pixels beyond its own.
    batch.AddRect(&LoadAsset<Sprite>("icons/Gold"), {}, WholeView, Color::White);
    batch.AddRect(&flag, {}, WholeView, Color::White);
    batch.AddRect(nullptr, {}, {{0, 20}, {10, 30}}, Green, Paint::AdditiveIf(true));
    batch.AddRect(&flag, {}, {{20, 0}, {30, 40}}, Color::White, {Paint::Kind::Grey});
  });
  ExpectColorAt({-50, 49}, Red);
  ExpectColorAt({49, -50}, Green);
  // Green added to the red upper half of the flag gives yellow. The grey flag starts at y 0 and is
  // 40 high, so at y 5 it shows its green half, whose grey is 0.59.
  ExpectColorAt({5, 25}, {1, 1, 0});
  ExpectColorAt({25, 5}, {0.59f, 0.59f, 0.59f});
  // Two sprites, a plain rectangle, an additive one and a grey one must all fit in one call.
  EXPECT_EQ(Renderer::Get().DrawCallCount(), 1);
}

TEST_F(RendererTest, ADistanceFieldHasAFillAndAnOutline) {
  const Sprite ramp({100, 1}, [] {
    Bitmap bitmap({100, 1});
    // The alpha grows by 0.01 a pixel from left to right, so the column read tells the distance
    // value: x -23 is column 27 with 0.27, outside; -17 has 0.33 and -3 has 0.47, both in the
    // outline from 0.3 to 0.5; 3 has 0.53, in the fill.
    for (int x = 0; x < 100; ++x) bitmap.At(x, 0) = ToPixel(Color::White.WithAlpha(x / 100.0f));
    return bitmap;
  });
  AddSketch([&](Batcher& batch) {
    batch.AddRect(&ramp, {}, WholeView, Red, {Paint::Kind::DistanceField, 0.5f, 0.3f, Green});
  });
  ExpectColorAt({-23, 0}, Blue);
  ExpectColorAt({-17, 0}, Green);
  ExpectColorAt({-3, 0}, Green);
  ExpectColorAt({3, 0}, Red);
}

TEST_F(RendererTest, ClipsNestAndEnd) {
  AddSketch([](Batcher& batch) {
    // The two clips overlap from 0 to 20 on both axes. Pixel 19 is the last inside and 20 the
    // first outside. The green rectangle lies outside both clips and shows only if both have
    // ended.
    batch.PushClip({}, {{0, 0}, {40, 40}});
    batch.PushClip({}, {{-20, -20}, {20, 20}});
    batch.AddRect(nullptr, {}, WholeView, Red);
    batch.PopClip();
    batch.PopClip();
    batch.AddRect(nullptr, {}, {{-50, -50}, {-40, -40}}, Green);
  });
  ExpectColorAt({0, 19}, Red);
  ExpectColorAt({-1, 19}, Blue);
  ExpectColorAt({0, 20}, Blue);
  ExpectColorAt({-45, -45}, Green);
}

TEST_F(RendererTest, SolidsGetSmoothEdgesAndKeepTheirFlatColours) {
  // A red slope that rises a pixel every four across the blue background.
  AddSketch([](Batcher& batch) {
    const BatchVertex corners[] = {
        {{-50, -50, 0}, {}, Red}, {{-50, -10, 0}, {}, Red}, {{50, 15, 0}, {}, Red}, {{50, -50, 0}, {}, Red}};
    batch.AddFan(nullptr, corners);
  }).Queue = DrawQueue::Opaque;
  const Bitmap picture = Renderer::Get().Capture();
  // The same reckoning as in ExpectColorAt, but on one captured picture instead of a new frame per
  // point.
  const auto at = [&](int x, int y) { return picture.At(50 + x, 49 - y); };
  int blendedColumns = 0;
  for (int x = -40; x < 40; ++x) {
    // The height of the edge at the middle of the column: for x -40 it is -10 + 10.5 / 4 = -7.375,
    // so row -8 holds it. Three rows further either way the colours must be untouched.
    const int edge = static_cast<int>(std::floor(-10 + (x + 50.5f) / 4));
    EXPECT_EQ(at(x, edge - 3), ToPixel(Red)) << x;
    EXPECT_EQ(at(x, edge + 3), ToPixel(Blue)) << x;
    bool isBlended = false;
    // A pixel counts as blended when it has a visible share of both red and blue.
    for (int y = edge - 1; y <= edge + 1; ++y) isBlended |= at(x, y).r > 25 && at(x, y).b > 25;
    blendedColumns += isBlended;
  }
  // Where the edge meets the border between two rows there may be little to blend, so not all of
  // the 80 columns need to.
  EXPECT_GT(blendedColumns, 60);
}

TEST_F(RendererTest, SmoothingWithTheSlopesAcrossBlocksOfPixelsMatchesReadingEveryNeighbour) {
  platform.RequireGraphics();
  // Of odd width and height, so that the blocks along two sides reach beyond the picture.
  const Vec2Int size{101, 77};
  const RenderTarget picture(size);
  Batcher batch;
  picture.DrawInto([&] {
    ClearColor(Blue);
    batch.Begin({glm::ortho(0.0f, float(size.x), 0.0f, float(size.y)), {}, {}, size}, false);
    // Edges at many slopes, some of them along the picture's rims, in colours of several brightnesses.
    for (int i = 0; i < 7; ++i) {
      const float angle = 0.45f * float(i);
      const Vec3 middle(float(size.x) * (0.15f + 0.12f * float(i)), float(size.y) * (i % 2 ? 0.3f : 0.7f), 0);
      // The second vector is the first turned by a right angle and halved, which makes each shape
      // 60 by 30 pixels, turned by 0.45 radians more than the one before.
      const Vec3 across(std::cos(angle) * 30, std::sin(angle) * 30, 0), up(-across.y / 2, across.x / 2, 0);
      const BatchVertex corners[] = {{middle - across - up, {}, i % 2 ? Red : Green},
                                     {middle + across - up, {}, Red},
                                     {middle + across + up, {}, Color::White},
                                     {middle - across + up, {}, i % 3 ? Green : Color::Black}};
      batch.AddFan(nullptr, corners);
    }
    batch.Flush();
  });
  const EdgeSmoother sharing, reading(false);
  // If the first smoother did not share slopes, the test would compare one way of working with
  // itself.
  ASSERT_TRUE(sharing.SharesSlopes()) << "the software renderer works out a slope for each row and column";
  ASSERT_FALSE(reading.SharesSlopes());
  const auto smoothed = [&](const EdgeSmoother& smoother) {
    const RenderTarget result(size, false);
    result.DrawInto([&] { smoother.Draw(picture); });
    return result.ReadPixels();
  };
  // The unsmoothed picture serves to count the pixels that smoothing changed at all.
  const Bitmap shared = smoothed(sharing), read = smoothed(reading), sharp = picture.ReadPixels();
  int smoothedPixels = 0, differences = 0;
  for (std::size_t i = 0; i < read.Pixels.size(); ++i) {
    smoothedPixels += read.Pixels[i] != sharp.Pixels[i];
    // Widened to int, since a difference of bytes would wrap below zero. One step in a channel
    // passes as rounding.
    const glm::ivec4 difference = glm::abs(glm::ivec4(shared.Pixels[i]) - glm::ivec4(read.Pixels[i]));
    differences += std::max({difference.r, difference.g, difference.b, difference.a}) > 1;
  }
  // Shows that there was smoothing to compare, and gives the allowance below its scale: with 250
  // smoothed pixels, 2 may differ.
  EXPECT_GT(smoothedPixels, 200);
  // A brightness a rounding away from a threshold may fall on its other side.
  EXPECT_LE(differences, smoothedPixels / 100);
}

TEST_F(RendererTest, AHeadlessDeviceDrawsTheFramesThatItIsAskedToAndAPlainFrameMakesTheSameCalls) {
  AddFill(Red, 1).Queue = DrawQueue::Opaque;
  AddFill(Green, 2);
  // Compares a running total of draw calls from before and after the frame, so it tells whether
  // that very frame was drawn.
  const auto drawsNextFrame = [&] {
    const std::int64_t before = Mesh::DrawCallsSoFar();
    RunFrames(1);
    return Mesh::DrawCallsSoFar() > before;
  };
  // Unasked, a headless device lets a frame pass without any drawing.
  EXPECT_FALSE(drawsNextFrame());
  platform.Settings.FramesPerDrawing = 2;
  // Items in braces are evaluated from left to right, so these are four successive frames. Which
  // of the two alternating frames is drawn depends on the frames run before, so both patterns
  // pass.
  const std::vector drawn{drawsNextFrame(), drawsNextFrame(), drawsNextFrame(), drawsNextFrame()};
  EXPECT_THAT(drawn, testing::AnyOf(testing::ElementsAre(true, false, true, false),
                                    testing::ElementsAre(false, true, false, true)));
  const int shippedCalls = Renderer::Get().DrawCallCount();
  EXPECT_GT(shippedCalls, 0);

  Renderer::Get().IsPlain = true;
  platform.Settings.FramesPerDrawing = 1;
  EXPECT_TRUE(drawsNextFrame());
  // All but the pass that smooths the edges.
  EXPECT_EQ(Renderer::Get().DrawCallCount(), shippedCalls - 1);
}

TEST_F(RendererTest, ALargePictureIsKeptAtHalfSizeForASmallScreenAndPackedAnewForALargeOne) {
  Bitmap stripes({256, 256});
  // The width is even, so the rows line up into black and white columns. At half size each pair of
  // columns becomes one grey, and neighbours hardly differ; kept whole, they differ by 255.
  for (int i = 0; i < 256 * 256; ++i) stripes.Pixels[i] = ToPixel(i % 2 == 0 ? Color::Black : Color::White);
  std::filesystem::create_directories(folder.Path / "pictures");
  stripes.WritePng(folder.Path / "pictures/Stripes.png");
  const Sprite& picture = LoadAsset<Sprite>("Stripes");
  AddSketch([&](Batcher& batch) { batch.AddRect(&picture, {}, {Vec2(-128), Vec2(128)}, Color::White); });
  // Drawn pixel for pixel, which no screen canvas of that screen does.
  const auto contrastOn = [&](Vec2Int screen) {
    platform.Settings.ScreenSize = screen;
    // Half the height of the screen, so that a unit stays a pixel on either screen.
    camera.OrthographicSize = static_cast<float>(screen.y) / 2;
    RunFrames(1);
    const Bitmap shot = Renderer::Get().Capture();
    return std::abs(shot.At(screen.x / 2, screen.y / 2).r - shot.At(screen.x / 2 + 1, screen.y / 2).r);
  };
  EXPECT_LT(contrastOn({540, 960}), 30);
  EXPECT_GT(contrastOn({1080, 1920}), 220);
  // Back on the small screen the picture stays whole: once packed at full size it is not halved
  // again. The order of these three checks therefore matters.
  EXPECT_GT(contrastOn({540, 960}), 220);
}

TEST_F(RendererTest, ALargePictureWithAFileAtHalfSizeIsReadFromItForASmallScreenOnly) {
  // The two differ, so that the picture tells which was read.
  const auto write = [&](Vec2Int size, Color color, const char* name) {
    Bitmap bitmap(size);
    std::ranges::fill(bitmap.Pixels, ToPixel(color));
    std::filesystem::create_directories(folder.Path / "pictures");
    bitmap.WritePng(folder.Path / "pictures" / name);
  };
  write(Vec2Int(512), Red, "Sign.png");
  write(Vec2Int(256), Green, "Sign.half.png");
  const Sprite& picture = LoadAsset<Sprite>("Sign");
  // The size is that of the whole picture, whichever file its pixels come from, so layouts do not
  // depend on the screen.
  EXPECT_EQ(picture.Size(), Vec2(512));
  AddSketch([&](Batcher& batch) { batch.AddRect(&picture, {}, {Vec2(-20), Vec2(20)}, Color::White); });
  const auto colorOn = [&](Vec2Int screen) {
    platform.Settings.ScreenSize = screen;
    camera.OrthographicSize = static_cast<float>(screen.y) / 2;
    RunFrames(1);
    return Renderer::Get().Capture().At(screen.x / 2, screen.y / 2);
  };
  EXPECT_EQ(colorOn({540, 960}), ToPixel(Green));
  EXPECT_EQ(colorOn({1080, 1920}), ToPixel(Red));
}

Sprite SolidSprite(Vec2Int size, Color color) {
  // The pixels are made later, when the sprite is needed, so size and colour are captured by
  // value.
  return {size, [size, color] {
            Bitmap bitmap(size);
            std::ranges::fill(bitmap.Pixels, ToPixel(color));
            return bitmap;
          }};
}

// Repeats after ten, so sprites that a test must tell apart may not have numbers ten apart.
Color ColorOf(int index) { return {0.1f * static_cast<float>(index % 10), 1, 0}; }

TEST_F(RendererTest, ASmallPictureKeptAtHalfSizeReadsAsTheWholeOneUntilItIsDrawnLarger) {
  // Of an odd size, and with no two neighbours alike.
  constexpr Vec2Int Size{61, 47};
  const auto colorAt = [](int i) {
    return ToPixel({static_cast<float>(i * 37 % 256) / 255, static_cast<float>(i * 91 % 256) / 255,
                    static_cast<float>(i % 7) / 6});
  };
  const Sprite pattern(Size, [&] {
    Bitmap bitmap(Size);
    for (int i = 0; i < Size.x * Size.y; ++i) bitmap.Pixels[i] = colorAt(i);
    return bitmap;
  });
  // The screen is small enough to keep halves from the first frame on.
  RunFrames(1);
  // Without halves the comparison below would set whole pixels against whole pixels and pass for
  // nothing.
  ASSERT_TRUE(SpriteAtlas::Get().KeepsHalves());
  // Shares of the whole size that read its second, third and fourth levels, and one that would read finer.
  const float shares[] = {1 / 2.5f, 1 / 6.0f, 1 / 12.0f, 1 / 40.0f};
  bool isLarge = false;
  AddSketch([&](Batcher& batch) {
    Vec2 corner(-50);
    for (float share : shares) {
      batch.AddRect(&pattern, {}, {corner, corner + Vec2(pattern.Size()) * share}, Color::White);
      // The widest of the copies is 61 / 2.5 = 24.4 units, so steps of 26 keep them apart.
      corner.x += 26;
    }
    // The bottom at -20 and a height of 47 put the top at 27, which is row 50 - 27 = 23 counted
    // from zero. The left side at -50 makes screen columns equal to the picture's own.
    if (isLarge) batch.AddRect(&pattern, {}, {Vec2(-50, -20), Vec2(-50, -20) + Vec2(Size)}, Color::White);
  });
  // Read from the halves. Drawing the picture large then brings in its whole pixels, and the third
  // capture draws the same small copies from those.
  const Bitmap halved = Renderer::Get().Capture();
  // Drawn pixel for pixel, with its top row on the 24th of the screen.
  isLarge = true;
  const Bitmap large = Renderer::Get().Capture();
  for (const Vec2Int& texel : {Vec2Int(0, 0), Vec2Int(1, 0), Vec2Int(30, 20), Vec2Int(60, 46)})
    EXPECT_EQ(large.At(texel.x, 23 + texel.y), colorAt(texel.y * Size.x + texel.x));
  isLarge = false;
  const Bitmap whole = Renderer::Get().Capture();
  // Only the filtering's rounding may differ.
  for (std::size_t i = 0; i < whole.Pixels.size(); ++i) {
    const glm::ivec4 difference = glm::abs(glm::ivec4(halved.Pixels[i]) - glm::ivec4(whole.Pixels[i]));
    // Stops at the first pixel that differs instead of reporting up to 10000 of them.
    ASSERT_LE(std::max({difference.r, difference.g, difference.b, difference.a}), 1)
        << i % 100 << " " << i / 100;
  }
}

TEST_F(RendererTest, SmallPicturesDrawnAtHalfSizeTakeAQuarterOfTheRoom) {
  // More than two whole pages would hold, in margins of 8 pixels, and less than one page of halves.
  constexpr int Count = 2 * 9 * 9 + 1, Side = 13;
  static_assert(Side * Side >= Count);
  std::deque<Sprite> sprites;
  for (int i = 0; i < Count; ++i) sprites.push_back(SolidSprite(Vec2Int(200), ColorOf(i)));
  // Cells count from the lower left, row by row, each 100 / 13 units wide.
  const auto cornerOf = [](int cell) { return Vec2(cell % Side, cell / Side) * (100.0f / Side) - 50.0f; };
  RunFrames(1);
  AddSketch([&](Batcher& batch) {
    for (int i = 0; i < Count; ++i) {
      batch.AddRect(&sprites[i], {}, {cornerOf(i), cornerOf(i) + 100.0f / Side}, Color::White);
    }
  });
  const int start = SpriteAtlas::Get().Generation();
  // Numbers 0, 81 and 162 have the reds 0, 0.1 and 0.2, so a picture in another's place would
  // show. The unchanged generation means that no drop was needed.
  for (int i : {0, Count / 2, Count - 1}) ExpectColorAt(Vec2Int(cornerOf(i) + 50.0f / Side), ColorOf(i));
  EXPECT_EQ(SpriteAtlas::Get().Generation(), start);
}

/// Pictures of 1000x1000 that the atlas holds before it drops: four on its first page, since the second is
/// too low for them.
constexpr int LargePicturesKept = 4;

TEST_F(RendererTest, AFullAtlasIsDroppedAndRefilledWithWhatIsDrawnAtMostOnceAFrame) {
  std::deque<Sprite> sprites;
  const auto sprite = [&](int index) -> const Sprite& {
    // Makes sprites up to the one asked for. A deque keeps the earlier ones where they are as it
    // grows, so references handed out before stay valid.
    while (std::ssize(sprites) <= index)
      sprites.push_back(SolidSprite(Vec2Int(1000), ColorOf(std::ssize(sprites))));
    return sprites[index];
  };
  const auto expectDrawn = [&](int index) { ExpectDrawnAlone(sprite(index), ColorOf(index)); };

  SpriteAtlas& atlas = SpriteAtlas::Get();
  const int start = atlas.Generation();
  for (int i = 0; i < LargePicturesKept; ++i) expectDrawn(i);
  EXPECT_EQ(atlas.Generation(), start);
  // The drop comes between two shapes of one batch, and the first is drawn from its old page.
  const int last = LargePicturesKept;
  // Sprite 0 is still packed and the fifth no longer fits, so the drop falls between the two
  // rectangles. Both halves must still show their own colour.
  Sketch& pair = AddSketch([&](Batcher& batch) {
    batch.AddRect(&sprite(0), {}, {Vec2(-50), Vec2(0, 50)}, Color::White);
    batch.AddRect(&sprite(last), {}, {Vec2(0, -50), Vec2(50)}, Color::White);
  });
  ExpectColorAt({-25, 0}, ColorOf(0));
  ExpectColorAt({25, 0}, ColorOf(last));
  EXPECT_EQ(atlas.Generation(), start + 1);
  pair.Object().Destroy();
  RunFrames(1);

  // The pages hold the pair, and the atlas drops again as soon as they are full.
  for (int i = 1; i < LargePicturesKept - 1; ++i) expectDrawn(i);
  EXPECT_EQ(atlas.Generation(), start + 1);
  expectDrawn(LargePicturesKept - 1);
  EXPECT_EQ(atlas.Generation(), start + 2);

  // A frame that needs more than the pages kept drops once, and has each picture in its place.
  constexpr int Side = 3;
  static_assert(Side * Side > LargePicturesKept);
  // Starts at sprites that were never drawn, so none of the nine can be packed already.
  const int first = std::ssize(sprites);
  const auto cornerOf = [](int cell) { return Vec2(cell % Side, cell / Side) * (100.0f / Side) - 50.0f; };
  AddSketch([&](Batcher& batch) {
    for (int cell = 0; cell < Side * Side; ++cell) {
      const Vec2 corner = cornerOf(cell);
      batch.AddRect(&sprite(first + cell), {}, {corner, corner + 100.0f / Side}, Color::White);
    }
  });
  // Nine captures follow, yet the generation may rise only once in all: after the drop the nine
  // stay packed together, though they are more than the four otherwise kept.
  for (int cell = 0; cell < Side * Side; ++cell)
    ExpectColorAt(Vec2Int(cornerOf(cell) + 50.0f / Side), ColorOf(first + cell));
  EXPECT_EQ(atlas.Generation(), start + 3);
}

TEST_F(RendererTest, AScreenThatKeepsPicturesWholeKeepsTwoWholePagesBeforeTheAtlasDrops) {
  platform.Settings.ScreenSize = {1080, 1920};
  // Half of the new height, to keep a unit to a pixel. ExpectDrawnAlone reckons with a screen 100
  // pixels high, so the middle pixel is read directly below.
  camera.OrthographicSize = 960;
  RunFrames(1);
  // Four of these fill a page of the full size.
  constexpr int Kept = 4 * SpriteAtlas::PagesKept;
  const int start = SpriteAtlas::Get().Generation();
  std::deque<Sprite> sprites;
  for (int i = 0; i < Kept; ++i) {
    // The sketch refers to the sprite inside the deque, which further growth does not move.
    const Sprite& sprite = sprites.emplace_back(SolidSprite(Vec2Int(1000), ColorOf(i)));
    Sketch& sketch = AddSketch([&](Batcher& batch) {
      batch.AddRect(&sprite, {}, {Vec2(-20), Vec2(20)}, Color::White);
    });
    RunFrames(1);
    EXPECT_EQ(Renderer::Get().Capture().At(540, 960), ToPixel(ColorOf(i))) << i;
    sketch.Object().Destroy();
  }
  EXPECT_EQ(SpriteAtlas::Get().Generation(), start);
}

TEST_F(RendererTest, APictureThatTakesThePlaceOfAnotherAtADropIsDrawnOverTheKeptFrame) {
  // A solid at rest, so that each frame changes the one before only where it differs.
  folder.Write("models/Rock.model", "box #a0a0a0 36,14,14 at 0,7,0");
  Build(R"({"Position": [-40, -45, 0], "Components": {"ModelRenderer": {"Model": "Rock"}}})");
  // The first of these to be packed after a drop takes the first one's place.
  std::deque<Sprite> sprites;
  for (int i = 0; i < LargePicturesKept + 1; ++i) sprites.push_back(SolidSprite(Vec2Int(1000), ColorOf(i)));
  // The sketch reads this pointer at each drawing, so one assignment swaps the picture while its
  // rectangle stays the same.
  const Sprite* shown = &sprites[0];
  AddSketch([&](Batcher& batch) {
    batch.AddRect(shown, {}, {Vec2(20), Vec2(45)}, Color::White);
  }).Queue = DrawQueue::Ui;
  // Packs sprite 0 first, before the others fill the remaining room.
  Renderer::Get().Capture();
  for (int i = 1; i < LargePicturesKept; ++i) ExpectDrawnAlone(sprites[i], ColorOf(i));
  // Repeated frames without a change let the renderer settle on a kept frame before the swap.
  for (int frame = 0; frame < 3; ++frame) ExpectColorAt({32, 32}, ColorOf(0));

  const int generation = SpriteAtlas::Get().Generation();
  // The new sprite has the rectangle and, after the drop, the atlas place of the old one. A
  // comparison by these alone would find no change and leave the old colour standing.
  shown = &sprites.back();
  ExpectColorAt({32, 32}, ColorOf(LargePicturesKept));
  // Confirms that the swap did cause a drop, without which the check above would prove little.
  EXPECT_EQ(SpriteAtlas::Get().Generation(), generation + 1);
}

TEST_F(RendererTest, PicturesOfMixedSizesFillThePagesThatTheyStart) {
  // Less than a page in all, but rows as high as the highest of each would take three.
  const Vec2Int sizes[] = {{500, 500}, {700, 700}, {200, 800}, {500, 1000},
                           {700, 800}, {200, 300}, {600, 800}};
  std::deque<Sprite> sprites;
  const int start = SpriteAtlas::Get().Generation();
  for (const Vec2Int& size : sizes) {
    // Taken before the sprite is added, so the first has number 0.
    const Color color = ColorOf(std::ssize(sprites));
    // One sprite a time, so they are packed in the order listed, small ones between large ones.
    ExpectDrawnAlone(sprites.emplace_back(SolidSprite(size, color)), color);
  }
  EXPECT_EQ(SpriteAtlas::Get().Generation(), start);
}

/// A mill whose sail turns in front of its body, beside a rock with a shadow, seen from above, and canvases.
TEST_F(RendererTest, AFrameDrawnOverTheKeptStillPartsIsTheWholeFrameAndDrawsLess) {
  folder.Write("models/Mill.model",
               "box #e07030 30,30,30 at 0,-15,0\n"
               "bone Sail at 0,0,-16 spin 0,0,90 period 4\n  box #3060f0 8,44,2 at 0,0,-16");
  folder.Write("models/Rock.model", "box #a0a0a0 36,14,14 at 0,7,0");
  // 40 up and 69 back is a slope of 30 degrees, so the camera turned down by 30 looks at the
  // origin.
  camera.Object().SetPosition({0, 40, -69});
  camera.Object().SetRotation(FromEuler({30, 0, 0}));
  auto& mill = Build(R"({"Position": [10, 0, 0], "Components": {"ModelRenderer": {"Model": "Mill"}}})");
  auto& rock = Build(R"({"Position": [-25, 0, 30], "Components": {"ModelRenderer": {"Model": "Rock"}},
      "Children": {"Shadow": {"Components": {"BlobShadow": {"Size": [60, 60]}}}}})");
  // A label in the world and a badge on an overlay, drawn over it all.
  Color label = Green;
  AddSketch([&](Batcher& batch) {
    batch.AddRect(nullptr, {}, {{-45, 30}, {-30, 40}}, label);
  }).Queue = DrawQueue::Ui;
  Build(R"({"Position": [0, 0, -10], "Components": {"Camera":
      {"IsOrthographic": true, "OrthographicSize": 50, "Layers": ["Ui"], "Depth": 1}}})");
  // Changed by two of the steps below and read by the sketch at each drawing, like the label's
  // colour.
  Vec2 badge(-40, -40);
  AddSketch([&](Batcher& batch) {
    batch.AddRect(nullptr, {}, {badge, badge + 12.0f}, Color::White);
  })
      .Object()
      .Layer = Layer::Named("Ui");
  Renderer& renderer = Renderer::Get();
  // The steps run in this order on one scene and are not undone, so each starts from what the ones
  // before left behind.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"at rest", [] {}},
      {"the sail turns on", [&] { RunSeconds(0.5f); }},
      {"the rock moves under the sail",
       [&] {
         rock.SetPosition({0, 0, 5});
       }},
      {"the mill flashes", [&] { mill.GetComponent<ModelRenderer>().Emission = Color(0.3f, 0.3f, 0.3f); }},
      {"the shadow fades", [&] { rock.Child(0).GetComponent<BlobShadow>().Strength = 0.3f; }},
      {"the label turns red", [&] { label = Red; }},
      {"the badge moves onto the sail",
       [&] {
         badge = {4, 10};
       }},
      {"the badge moves away",
       [&] {
         badge = {30, -45};
       }},
      {"the sun turns",
       [&] { Build(R"({"Components": {"Lighting": {"Light": {"ToSun": [0.5, 0.5, -0.5]}}}})"); }},
  };
  renderer.Capture();
  for (const auto& [change, make] : changes) {
    make();
    // The first frame sees the change, the second keeps the parts anew, the third draws over them.
    std::vector<Bitmap> kept;
    // The sail must stand still between captures, as only the steps move time on; otherwise these
    // pictures could not equal the whole one.
    for (int frame = 0; frame < 3; ++frame) kept.push_back(renderer.Capture());
    // Belongs to the third frame, which is drawn over the kept parts and so has to need fewer
    // calls than the whole one.
    const int keptCalls = renderer.DrawCallCount();
    renderer.KeepsStillParts = false;
    const Bitmap whole = renderer.Capture();
    EXPECT_LT(keptCalls, renderer.DrawCallCount()) << change;
    renderer.KeepsStillParts = true;
    // The first frame after a change must already be right, not only those after the renderer has
    // settled.
    for (const Bitmap& picture : kept) EXPECT_TRUE(picture.Pixels == whole.Pixels) << change;
    // After a whole frame the next one is drawn whole into the kept frame too.
    renderer.Capture();
  }
}

TEST_F(RendererTest, WhatIsOutOfSightIsNotDrawn) {
  auto& coin = Build(R"({"Components": {"SpriteRenderer": {"Sprite": "icons/Gold", "Height": 10}}})");
  // The view ends at x 50. A coin 10 high and about as wide reaches from 49 to 59 when it stands
  // at 54, so a strip is in sight; at 60 it begins at 55, outside.
  for (const auto& [x, calls] : {std::pair(54, 1), std::pair(60, 0)}) {
    coin.SetPosition({x, 0, 0});
    Renderer::Get().Capture();
    EXPECT_EQ(Renderer::Get().DrawCallCount(), calls);
  }
}

TEST_F(RendererTest, AScreenshotReadsBackAsItWasDrawn) {
  Build(R"({"Components": {"SpriteRenderer": {"Sprite": "icons/Gold", "Height": 80}}})");
  Renderer::Get().SaveScreenshot(folder.Path / "shot.png");
  // PNG loses nothing, so the file must equal a second capture of the unchanged scene in each
  // pixel.
  EXPECT_TRUE(Bitmap::ReadPng(folder.Path / "shot.png").Pixels == Renderer::Get().Capture().Pixels);
}

TEST_F(RendererTest, EveryNineSliceExistsAndHasAMiddle) {
  const Json borders = Assets::Get().ReadDocument("Resources/SpriteBorders.json");
  for (const auto& [name, figures] : borders.Members()) {
    const Sprite& sprite = LoadAsset<Sprite>(name);
    // A border equal to the default would mean that the entry in the document did not reach the
    // sprite.
    EXPECT_NE(sprite.Border(), SpriteBorder()) << name;
    // Strictly less, so that at least some width is left between the borders to stretch.
    EXPECT_LT(sprite.Border().Left + sprite.Border().Right, sprite.Size().x) << name;
    EXPECT_LT(sprite.Border().Top + sprite.Border().Bottom, sprite.Size().y) << name;
  }
  EXPECT_THROW_WITH(Build(R"({"Components": {"SpriteRenderer": {"Sprite": "icons/Gould"}}})"), "icons/Gould");
}

TEST_F(RendererTest, ScreenPointsAgreeWithThePictureAtAnyScreenShape) {
  // Turned on two axes, with a point off the middle, so that swapped axes or a wrong sign cannot
  // cancel out.
  camera.Object().SetRotation(FromEuler({10, 15, 0}));
  const Vec3 point(3, -1, 2);
  for (Vec2Int size : {Vec2Int(300, 400), Vec2Int(180, 420)}) {
    for (bool isOrthographic : {false, true}) {
      platform.Settings.ScreenSize = size;
      camera.IsOrthographic = isOrthographic;
      const Vec3 screen = camera.WorldToScreen(point);
      const Vec4 drawn = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * Vec4(point, 1);
      // Projected coordinates run from -1 to 1 after the division by w, so adding 1, halving and
      // multiplying by the size gives pixels: 0 becomes 150 on a width of 300.
      EXPECT_LT(glm::distance(Vec2(screen), (Vec2(drawn) / drawn.w + 1.0f) * 0.5f * Vec2(size)), 0.01f);
      // The way back needs the depth that the screen point carries in z.
      EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), point), 0.001f);
      const CameraRay ray = camera.ScreenToRay(screen);
      // The length of this cross product is the distance of the point from the ray's line times
      // the length of the direction, so near zero means that the ray passes through the point.
      EXPECT_LT(glm::length(glm::cross(point - ray.Origin, ray.Direction)), 0.001f);
    }
  }
  // The last pass left the camera orthographic, so the view is 2 · 50 = 100 high and its width is
  // that times the aspect.
  EXPECT_FLOAT_EQ(camera.ViewSizeAt(1).x, 100 * camera.FramedAspect);
}

}  // namespace
}  // namespace engine
