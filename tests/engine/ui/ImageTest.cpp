#include "UiTest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using UiImageTest = UiTest;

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
