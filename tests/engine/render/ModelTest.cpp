/*
 * Writes models as lines of text into the test's folder, loads them, and checks the geometry,
 * bones, faults, attachments and pictures that come out. Load makes a model of one text, VolumeOf
 * reduces its triangles to one number, and Show draws a model as a scene would. The later tests
 * compare portraits and ask which models still hold graphics; there the order of showing, painting
 * and waiting decides the result.
 */
#include "engine/render/model/Model.h"

#include "engine/animation/AnimationSet.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/ModelPainter.h"
#include "engine/render/model/Portrait.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ModelTest : public EngineTest {
 protected:
  const Model& Load(std::string_view text) {
    // A new name per call, Test1, Test2 and so on, keeps a text from being answered with the model
    // of an earlier one.
    const std::string name = fmt::format("Test{}", ++count);
    folder.Write("models/" + name + ".model", text);
    return LoadAsset<Model>(name);
  }

 private:
  int count = 0;
};

/// Negative when the triangles face inwards, and wrong when some are missing.
float VolumeOf(const ModelGeometry& geometry) {
  // Each triangle spans a tetrahedron with the origin, of signed volume a·(b×c)/6. Over a closed
  // surface the parts outside the shape cancel, so a box of 1,2,3 gives 6 even at 5,5,5. The
  // indices must come in threes, or corner reads past their end.
  float volume = 0;
  for (std::size_t i = 0; i < geometry.Indices.size(); i += 3) {
    const auto corner = [&](int n) { return geometry.Vertices[geometry.Indices[i + n]].Position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
  // The volumes follow from the sizes: tapering to 0 leaves a pyramid of 1·1·3/3 = 1, and mirror
  // with repeat 3 makes six unit boxes. Sizes of round shapes are diameters, so the cylinder is
  // about π·1²·1. The plate, a 2x2 square without one corner, is listed in both directions round,
  // and both must face outwards.
  const std::pair<const char*, float> cases[] = {{"box #ffffff 1,2,3 at 5,5,5", 6},
                                                 {"box #ffffff 1,3,1 taper 0", 1},
                                                 {"box #ffffff 1 bevel .01", 1},
                                                 {"box #ffffff 1 at 2,0,0 mirror repeat 3 0,2,0", 6},
                                                 {"cyl #ffffff 2,1,2 sides 64 at 1,1,1", 3.14f},
                                                 {"ball #ffffff 2 sides 64", 4.18f},
                                                 {"dome #ffffff 2,1,2 sides 64 at 0,3,0", 2.09f},
                                                 {"ring #ffffff 4,1 sides 64", 9.41f},
                                                 {"rod #ffffff 2 0,0,0 0,-1,0 0,-2,0 sides 64", 6.27f},
                                                 {"plate #ffffff 1 0,0 2,0 2,1 1,1 1,2 0,2 at 0,0,4", 3},
                                                 {"plate #ffffff 1 1,1 2,1 2,0 0,0 0,2 1,2 at 0,0,4", 3}};
  for (const auto& [line, volume] : cases)
    EXPECT_NEAR(VolumeOf(Load(line).Geometry("")), volume, 0.02f) << line;
}

TEST_F(ModelTest, AChildReplacesThePartsAndColoursThatItsParentUses) {
  folder.Write("models/Parent.model", "color coat #000000\npart Hat\n  box coat 5\nuse Hat");
  const Model& model = Load("extends Parent\ncolor coat #0000ff Enemy=#ff0000\npart Hat\n  box coat 1");
  // The parent's own line uses the child's hat: a box of side 1, where the parent's would give
  // 125.
  EXPECT_NEAR(VolumeOf(model.Geometry("")), 1, 0.001f);
  EXPECT_EQ(model.Geometry("Player").Vertices[0].Paint, Pixel(0, 0, 255, 0));
  EXPECT_EQ(model.Geometry("Enemy").Vertices[0].Paint, Pixel(255, 0, 0, 0));
}

TEST_F(ModelTest, AMirroredBoneChangesSidesAndCarriesItsOwnCopy) {
  const Model& model = Load("bone ArmR at 2,1,0 mirror\n  box #ffffff 1 at 2,0,0");
  const int left = model.Skeleton().Find("ArmL");
  // The assertion ends the test before a bone that was not found could serve as an index below.
  ASSERT_GT(left, 0);
  EXPECT_EQ(model.Skeleton().Bones[left].Pivot, Vec3(-2, 1, 0));
  for (const ModelVertex& vertex : model.Geometry("").Vertices) {
    // The box spans x from 1.5 to 2.5 and its copy the negative of that, so the sign of x tells
    // the side.
    EXPECT_EQ(vertex.Bone == left, vertex.Position.x < 0);
  }
}

TEST_F(ModelTest, FaultsNameTheLineAndTheWord) {
  // The empty first line of the first case shows that lines are counted from 1 and that blank ones
  // count. The last case shows that repeated bones count towards the limit, though one line
  // declares them.
  const std::pair<const char*, const char*> cases[] = {
      {"\nbox mauve 1", ".model:2: there is no such colour: \"mauve\""},
      {"box #ffffff 1,2", ":1: expected 3 numbers, or one for all: \"1,2\""},
      {"box #ffffff 1 at 1,x,3", "expected a number: \"1,x,3\""},
      {"box #ffffff 1 tapper 2", "no such option: \"tapper\""},
      {"box #ffffff", "ends too early"},
      {"blob #ffffff 1", "\"blob\""},
      {"use Hat", "no such part: \"Hat\""},
      {"on Arm", "no such bone above: \"Arm\""},
      {"extends Nobody", "no such model: \"Nobody\""},
      {"clips Waltz", "\"Waltz\""},
      {"part Loop\n  use Loop\nuse Loop", "cannot use itself"},
      {"bone Many repeat 99 0", "too many bones"}};
  for (const auto& fault : cases) EXPECT_THROW_WITH(Load(fault.first), fault.second);
}

TEST_F(ModelTest, AnAttachmentIsWhereItsBoneWasAtTheEventHoweverLongTheFrame) {
  folder.Write("models/clips/Wave.json", R"({"Default": "Wave", "States": {"Wave": {"Events": [[0.5, "Hit"]],
      "Bones": {"Arm.Rotation": [[0, 0], [1, [180, 0, 0], "Linear"]]}}}})");
  folder.Write("models/Waver.model", "clips Wave\nbone Arm at 0,1,0\n  bone Tip at 0,3,0");
  SceneObject& object = Build(R"({"Position": [10, 0, 0],
      "Components": {"ModelRenderer": {"Model": "Waver"}, "AnimationController": {}},
      "Children": {"Point": {"Components": {"BoneAttachment": {"Bone": "Tip"}}}}})");
  // The event at 0.5 falls inside this single step of 0.9, with the arm at 90 of its 180 degrees.
  // The tip is 2 above the arm's pivot at height 1, so the turn lays it 2 forwards: (0, 1, 2),
  // plus the object's 10 along x. The pose at the step's end would be 162 degrees.
  object.GetComponent<AnimationController>().Advance(0.9f);
  EXPECT_LT(glm::distance(object.Child(0).Position(), Vec3(10, 1, 2)), 0.001f);
}

TEST_F(ModelTest, APortraitIsASpriteThatShowsTheModelOnATransparentGround) {
  folder.Write("models/Cubes/Melee.model", "color team #000000 Player=#00ff00\nbox team 1 glow");
  EXPECT_EQ(LoadAsset<Sprite>("portraits/CubesMelee").Size(), Vec2(256));
  EXPECT_THROW(LoadAsset<Sprite>("portraits/CubesHeavy"), MissingAssetError);

  platform.RequireGraphics();
  const Bitmap picture = PortraitOfKind("Melee").Paint("Cubes/");
  // Green is the team colour for Player; the plain one is black.
  EXPECT_EQ(picture.At(128, 128), Pixel(0, 255, 0, 255));
  EXPECT_EQ(picture.At(0, 0), Pixel(0));
}

/// Draws the model as the world does, into a small picture.
void Show(const Model& model) {
  // The picture is never read: the drawing itself is what counts as the model being seen.
  const RenderTarget target(Vec2Int(16));
  const RenderView view{.ViewProjection = Mat4(1), .Size = target.Size()};
  target.DrawInto(
      [&] { ModelPainter::Get().Draw(model, Mat4(1), model.Skeleton().Pose(nullptr, 0), {}, view); });
}

TEST_F(ModelTest, AModelLongUnseenLetsGoOfItsGraphicsAndDrawsAlikeWhenSeenAgain) {
  folder.Write("models/Cubes/Melee.model", "color team #000000 Player=#00ff00\nbox team 1 glow");
  folder.Write("models/Cubes/Ranged.model", "box #0000ff 1 glow");
  const Model& melee = LoadAsset<Model>("Cubes/Melee");
  const Model& ranged = LoadAsset<Model>("Cubes/Ranged");
  platform.RequireGraphics();
  Show(melee);
  const Bitmap first = PortraitOfKind("Melee").Paint("Cubes/");
  EXPECT_TRUE(melee.HoldsGraphics());

  // Melee is first unseen for half the time allowed and keeps its graphics, then for a second more
  // than all of it. Ranged is shown in between, so its own wait starts again.
  RunSeconds(ModelPainter::SecondsKeptUnseen / 2);
  Show(ranged);
  EXPECT_TRUE(melee.HoldsGraphics());
  RunSeconds(ModelPainter::SecondsKeptUnseen / 2 + 1);
  Show(ranged);
  EXPECT_FALSE(melee.HoldsGraphics());
  EXPECT_TRUE(ranged.HoldsGraphics());

  // Shown before the portrait is painted, since a portrait alone would not leave the graphics
  // held, as the next test checks.
  Show(melee);
  EXPECT_EQ(PortraitOfKind("Melee").Paint("Cubes/").Pixels, first.Pixels);
  EXPECT_TRUE(melee.HoldsGraphics());
}

TEST_F(ModelTest, APortraitOfModelsThatNothingElseShowsLetsGoOfTheirGraphics) {
  folder.Write("models/Cubes/Melee.model", "color team #000000 Player=#00ff00\nbox team 1 glow");
  const Model& melee = LoadAsset<Model>("Cubes/Melee");
  platform.RequireGraphics();
  const Bitmap unheld = PortraitOfKind("Melee").Paint("Cubes/");
  EXPECT_FALSE(melee.HoldsGraphics());
  EXPECT_EQ(unheld.At(128, 128), Pixel(0, 255, 0, 255));

  // Once the world has shown the model, painting a portrait must leave its graphics in place.
  Show(melee);
  EXPECT_EQ(PortraitOfKind("Melee").Paint("Cubes/").Pixels, unheld.Pixels);
  EXPECT_TRUE(melee.HoldsGraphics());
}

TEST_F(ModelTest, TheGroundOfAModelTakesTheShadowsOfWhatStandsOnIt) {
  const std::string scene = "box #ffffff 8,0.05,8\nbox #ffffff 1,3,1 at 0,1.5,0\n";
  folder.Write("models/Shaded/Lit.model", scene);
  folder.Write("models/Shaded/Shadowed.model", "shadows 4\n" + scene);
  // Looks straight down on 8 by 8 units in 64 pixels, 8 pixels a unit. With the sun at 45 degrees
  // the post, 3 high and 1 wide, throws a shadow of about 3 by 1 units, some 190 pixels, towards
  // negative x. The two points compared at the end lie on the sunny side, at x 3.5.
  Portrait view{.Size = Vec2Int(64), .Rotation = AngleAxis(90, AxisRight), .Frame = Rect{Vec2(-4), Vec2(4)}};
  view.Light.ToSun = {1, 1, 0};
  view.Light.Shadow = Color::Black;
  platform.RequireGraphics();
  view.Figures = {{.Model = "Lit"}};
  const Bitmap lit = view.Paint("Shaded/");
  view.Figures = {{.Model = "Shadowed"}};
  const Bitmap shadowed = view.Paint("Shaded/");

  int darker = 0;
  for (std::size_t i = 0; i < lit.Pixels.size(); ++i) darker += shadowed.Pixels[i].g + 8 < lit.Pixels[i].g;
  EXPECT_GT(darker, 20);
  // Away from the box, where no shadow falls.
  EXPECT_EQ(shadowed.At(60, 4), lit.At(60, 4));
  EXPECT_EQ(shadowed.At(60, 60), lit.At(60, 60));
}

TEST_F(ModelTest, EveryModelLoadsAndEveryUnitCanFight) {
  int units = 0;
  for (const std::string& name : Assets::Get().List("models", ".model")) {
    const Model& model = LoadAsset<Model>(name);
    if (!name.ends_with("/Melee") && !name.ends_with("/Ranged") && !name.ends_with("/Heavy")) continue;
    SCOPED_TRACE(name);
    ++units;
    EXPECT_GT(model.Skeleton().Find("Muzzle"), 0);
    // A unit without animations ends the whole test here, so the models after it go unchecked.
    ASSERT_TRUE(model.Animations());
    for (const char* state :
         {"Idle", "Run", "Attack", "RangedAttack", "VictoryIdle", "Death", "UndeadRisen"}) {
      EXPECT_TRUE(model.Animations()->FindClip(AnimationHash(state))) << state;
    }
  }
  // Keeps the test from passing when the list is empty or the names no longer match.
  EXPECT_GE(units, 54);
}

}  // namespace
}  // namespace engine
