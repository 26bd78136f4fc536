#pragma once

#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

namespace engine {

/// An engine with a UI camera. The screen is 540x960, so a pixel is two canvas units.
class UiTest : public EngineTest {
 protected:
  UiTest() { Build(R"({"Components": {"Camera": {"IsOrthographic": true, "Background": "#000000"}}})"); }

  /// Builds a screen canvas with these children and lays it out.
  void Show(std::string_view children) {
    canvas = &Build(fmt::format(R"({{"Components": {{"Canvas": {{}}}}, "Children": {{{}}}}})", children));
    RunFrames(1);
  }

  SceneObject& At(std::string_view path) { return *canvas->FindChild(path); }

  template <class T>
  T& Get(std::string_view path) {
    return At(path).GetComponent<T>();
  }

  /// Left, bottom, right and top, in whole canvas units from the bottom-left corner.
  std::array<int, 4> Edges(std::string_view path) {
    const Rect box = Get<UiRect>(path).BoundsIn(*canvas);
    const Vec2 origin = canvas->GetComponent<UiRect>().Local().Min;
    const Vec2Int min = glm::round(box.Min - origin), max = glm::round(box.Max - origin);
    return {min.x, min.y, max.x, max.y};
  }

  void Tap(Vec2 pixel) {
    platform.Press(pixel);
    platform.Release(pixel);
    RunFrames(2);
  }

  SceneObject* canvas = nullptr;
};

}  // namespace engine
