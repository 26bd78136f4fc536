/*
 * Checks labels from the parsing of tags to the pixels drawn. Make shows a single label in a box
 * of 400 by 200 units, and the tests then read either its counts and sizes or, through RedBounds,
 * a screenshot. The last test watches the process's file mappings to tell when a fallback font is
 * opened.
 */
#include <fstream>

#include "UiTest.h"
#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

class LabelTest : public UiTest {
 protected:
  Label& Make(std::string_view fields) {
    Show(fmt::format(R"("Text": {{"Components": {{"UiRect": {{"Size": [400, 200]}}, "Label": {{{}}}}}}})",
                     fields));
    return Get<Label>("Text");
  }

  /// The box around the pure red pixels of a screenshot, from the top left.
  static Rect RedBounds() {
    const Bitmap picture = Renderer::Get().Capture();
    // Starts inside out, so that the first red pixel sets all four sides. Without one it stays
    // that way.
    Rect bounds{picture.Size, Vec2(0)};
    for (Vec2Int at; at.y < picture.Size.y; ++at.y) {
      for (at.x = 0; at.x < picture.Size.x; ++at.x) {
        if (picture.At(at.x, at.y) != Pixel(255, 0, 0, 255)) continue;
        // The far corner is one past the pixel, so a single pixel gives a box of size 1.
        bounds = {glm::min(bounds.Min, Vec2(at)), glm::max(bounds.Max, Vec2(at + 1))};
      }
    }
    return bounds;
  }
};

TEST_F(LabelTest, TagsAreNotCharactersUnlessMalformed) {
  // A sprite counts as a character but adds nothing to the plain text: "+5 " and one sprite make
  // 4. A malformed tag or unknown sprite stays as text, counted letter by letter, and so does a
  // cut-off UTF-8 byte.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"<color=yellow>+5</color> <sprite index=1>", "+5 ", 4},
      {"<size=50%><b>Ёж</b></size></size>", "Ёж", 2},
      {"<sprite name=\"icons/Gem\"><sprite=0>", "", 2},
      {"1 < 2 <color=#12>", "1 < 2 <color=#12>", 17},
      {"<sprite=999><size=big>", "<sprite=999><size=big>", 22},
      {"a\xd0", "a\xd0", 2},
  };
  Label& label = Make("");
  for (const auto& [text, plain, count] : cases) {
    label.SetText(text);
    EXPECT_EQ(label.PlainText(), plain);
    EXPECT_EQ(label.CharacterCount(), count) << text;
  }
}

TEST_F(LabelTest, TextShrinksToFitAndThenOverflows) {
  Label& label = Make(R"("Text": "Short", "Size": 60, "MinSize": 30)");
  EXPECT_EQ(label.FittedSize(), 60);

  label.SetText("A rather longer text");
  // The preferred size is measured at the full 60, so it is scaled down to the fitted size before
  // it is compared with the box.
  EXPECT_NEAR(label.PreferredSize().x * label.FittedSize() / 60, 400, 1);
  EXPECT_FALSE(label.Overflows());

  label.SetText("A text that is far too long for one line");
  EXPECT_EQ(label.FittedSize(), 30);
  EXPECT_TRUE(label.Overflows());

  TextFormat wrapping = label.Format();
  wrapping.Wrap = true;
  label.SetFormat(wrapping);
  // Wrapping uses the height of the box as well, so the text that overflowed at 30 now fits at a
  // larger size.
  EXPECT_GT(label.FittedSize(), 45);
  EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, TypingRevealsCharactersOrReplacesTheScramble) {
  Label& label = Make("");
  TweenText(label, "<color=red>Эра</color>!", 1).Eased(Ease::Linear);
  RunSeconds(0.5f);
  // Half of the four characters; the tags take no time.
  EXPECT_EQ(label.VisibleCharacters, 2);
  RunSeconds(0.6f);
  EXPECT_EQ(label.VisibleCharacters, Label::AllCharacters);

  TweenText(label, "Эпоха!", 1, "???").Eased(Ease::Linear);
  RunSeconds(0.5f);
  // This form changes the text itself: three of six letters are in place and question marks fill
  // the rest.
  EXPECT_EQ(label.Text(), "Эпо???");
  RunSeconds(0.6f);
  EXPECT_EQ(label.Text(), "Эпоха!");
}

TEST_F(LabelTest, ALetterIsDrawnCentredAndFollowsItsTween) {
  Label& label = Make(R"("Text": "<color=#ff0000>H", "Size": 120)");
  const Rect atRest = RedBounds();
  EXPECT_LT(glm::distance(atRest.Center(), Vec2(270, 480)), 1.5f);
  EXPECT_NEAR(atRest.Size().y, 43, 3);

  TweenCharacterOffset(label, 0, {0, 40, 0}, 0.1f);
  // The label has no character 7, and the tween must leave the only letter as it is.
  TweenCharacterAlpha(label, 7, 0, 0.1f);
  RunSeconds(0.2f);
  // A unit is half a pixel here, and y runs down in the screenshot, so 40 units up are 20 pixels
  // less.
  EXPECT_EQ(RedBounds().Center(), atRest.Center() - Vec2(0, 20));
}

/// How many times this process has a font file mapped.
int MappingsOf(std::string_view fontFile) {
  std::ifstream maps("/proc/self/maps");
  int count = 0;
  for (std::string line; std::getline(maps, line);) count += line.ends_with(fontFile);
  return count;
}

TEST_F(LabelTest, AFallbackFaceOpensOnlyForACharacterThatTheFacesBeforeItLack) {
  // Counted beforehand because an earlier test in the same process may have left the file mapped.
  const int mapped = MappingsOf("/Mplus1-Black.otf");
  const Font& font = LoadAsset<Font>("Fonts/Cyrillic");
  EXPECT_EQ(font.GlyphOf(U'Ж').Face, 0);
  EXPECT_EQ(MappingsOf("/Mplus1-Black.otf"), mapped);

  const Glyph& kana = font.GlyphOf(U'あ');
  EXPECT_EQ(kana.Face, 1);
  // Index 0 is the glyph a font shows for a missing character.
  EXPECT_NE(kana.Index, 0);
  EXPECT_EQ(MappingsOf("/Mplus1-Black.otf"), mapped + 1);
}

}  // namespace
}  // namespace engine
