#include "UiTest.h"
#include "engine/render/Batcher.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using UiImageTest = UiTest;

/// A red solid of the world from the left of the screen, whose right side leans, from 260 pixels across at
/// the bottom to 200 across at 300 up, and whose top runs shallow down to the right.
class Slope final : public Drawable {
 public:
  Slope() : Drawable(DrawQueue::Opaque) {}

  void Draw(const RenderView& view, Batcher& batch) override {
    const Mat4 toWorld = glm::inverse(view.ViewProjection);
    const auto at = [&](Vec2 pixel) {
      const Vec4 placed = toWorld * Vec4(pixel / Vec2(view.Size) * 2.0f - 1.0f, 0, 1);
      return Vec3(placed) / placed.w;
    };
    const BatchVertex corners[] = {{at({0, 0}), {}, Color{1, 0, 0}},
                                   {at({0, 330}), {}, Color{1, 0, 0}},
                                   {at({200, 300}), {}, Color{1, 0, 0}},
                                   {at({260, 0}), {}, Color{1, 0, 0}}};
    batch.AddFan(nullptr, corners);
  }
};

TEST_F(UiImageTest, TheWorldUnderAnOpaqueBandIsLeftOutAndTheFrameStaysTheSame) {
  SceneObject::Create("Slope").AddComponent<Slope>();
  const Bitmap whole = Renderer::Get().Capture();
  // A band 200 pixels high along the bottom, and the red in it at 100 pixels from the left and 60 up, and at
  // 2 from the left, where the world is red.
  const std::tuple<const char*, const char*, int, int> cases[] = {
      {"", R"("Image": {"Color": "#ffffff"})", 255, 255},
      {R"(, "Margin": [0, -100])", R"("Image": {"Sprite": "kit/Panel", "IsOpaque": true})", 51, 29},
      {"", R"("Image": {"Color": "#0000ff80"})", 128, 128},
      {"", R"("Image": {"Color": "#0000ff"}, "AlphaGroup": {"Alpha": 0.5})", 128, 128},
      {R"(, "Margin": [10, 0])", R"("Image": {"Color": "#0000ff"})", 0, 255},
  };
  for (const auto& [rect, components, red, redAtSide] : cases) {
    Show(fmt::format(R"("Band": {{"Components": {{"UiRect": {{"Anchor": "BottomStretch", "Height": 400{}}},
                                                 {}}}}})",
                     rect, components));
    const Bitmap picture = Renderer::Get().Capture();
    for (int y = 0; y < 760; ++y) {
      for (int x = 0; x < 540; ++x)
        ASSERT_EQ(picture.At(x, y), whole.At(x, y)) << components << x << " " << y;
    }
    EXPECT_NEAR(picture.At(100, 900).r, red, 2) << components;
    EXPECT_NEAR(picture.At(2, 900).r, redAtSide, 2) << components;
    canvas->Destroy();
  }
}

TEST_F(UiImageTest, FillsClipsAndGroupsDecideWhichQuartersShow) {
  // The red of the top-left, top-right, bottom-left and bottom-right quarter.
  const std::pair<const char*, std::array<int, 4>> cases[] = {
      {R"("Image": {"FillAmount": 0.5})", {255, 0, 255, 0}},
      {R"("Image": {"FillAmount": 0.5, "FillFrom": "Top", "Sprite": "kit/RoundedBox"})", {255, 255, 0, 0}},
      {R"("Image": {"FillAmount": 0.75, "FillFrom": "Clockwise"})", {0, 255, 255, 255}},
      {R"("Image": {"FillAmount": 0.25, "FillFrom": "Anticlockwise"})", {255, 0, 0, 0}},
      {R"("Image": {}, "AlphaGroup": {"Alpha": 0.2})", {51, 51, 51, 51}},
      {R"("Image": {}, "UiRect": {"Position": [270, 0]})", {0, 255, 0, 255}},
  };
  for (const auto& [components, reds] : cases) {
    Show(fmt::format(R"("Window": {{"Components": {{"UiRect": {{"Size": 540}}, "RectClip": {{}}}},
                                    "Children": {{"Box": {{"Components": {{{}}}}}}}}})",
                     components));
    const Bitmap picture = Renderer::Get().Capture();
    const auto redAt = [&](int x, int y) { return int{picture.At(x, y).r}; };
    EXPECT_THAT(reds,
                testing::ElementsAre(redAt(200, 410), redAt(340, 410), redAt(200, 550), redAt(340, 550)))
        << components;
    EXPECT_EQ(redAt(420, 480), 0) << components;
    canvas->Destroy();
  }
}

}  // namespace
}  // namespace engine
