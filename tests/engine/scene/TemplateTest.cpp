/*
 * Builds objects from JSON templates and checks how stated values reach the fields of components.
 * A template that extends another is laid over it member by member, after which names become
 * references to objects and assets. The types must be registered before a Build that names them,
 * which the fixture's constructor sees to, along with writing the files the tests load.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

NAMED_ENUM(Mood, Calm = 0, Angry = 10, Furious);

struct Trick {
  // Pet owns its tricks through pointers to this base, so deleting a Jump that way needs a virtual
  // destructor.
  virtual ~Trick() = default;
};

struct Jump : Trick {
  float Height = 1;
  STORED_FIELDS(Height)
};

struct Diet {
  int Meals = 0;
  STORED_FIELDS(Meals)
};

struct Pet : Component {
  std::string Call;
  int Age = 1;
  // The type is qualified because the member has the same name.
  engine::Mood Mood{};
  Color Fur;
  Ref<Pet> Friend;
  const Diet* Food = nullptr;
  std::vector<std::unique_ptr<Trick>> Tricks;
  STORED_FIELDS(Call, Age, Mood, Fur, Friend, Food, Tricks)
};

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    TypeRegistry::Get().Add<Pet>();
    TypeRegistry::Get().AddFamily<Trick, Jump>();
    folder.Write("Resources/Diet.json", R"({"Meals": 3})");
    // Loading this would nest copies without end, so it has to be refused.
    folder.Write("Resources/Loop.json", R"({"Children": {"Inner": {"Extends": "Loop"}}})");
    folder.Write("Resources/Dog.json", R"({
      "Layer": "Ui", // Children inherit it.
      "Components": {"Pet": {"Call": "Rex", "Age": 4, "Friend": "Flea", "Food": "Diet"}},
      "Children": {"Tail": {"Children": {"Flea": {"Components": {"Pet": {"Call": "Tiny"}}}}}, "Collar": {}}
    })");
  }
};

TEST_F(TemplateTest, StatesOnlyItsDifferencesFromTheOneItExtends) {
  // Null removes an inherited child, and a stated zero counts as a value: Age becomes 0, neither
  // the inherited 4 nor the default 1.
  SceneObject& puppy = Build(R"({
    "Extends": "Dog",
    "Components": {"Pet": {"Age": 0, "Mood": "Furious", "Tricks": [{"Type": "Jump", "Height": 2}]}},
    "Children": {"Collar": null, "Tail": {"Children": {"Flea": {"Components": {"Pet": {"Age": 9}}}}}}
  })");

  const Pet& pet = puppy.GetComponent<Pet>();
  EXPECT_EQ(pet.Call, "Rex");
  EXPECT_EQ(pet.Age, 0);
  // Furious has no number of its own and follows Angry = 10.
  EXPECT_EQ(static_cast<int>(pet.Mood), 11);
  EXPECT_EQ(pet.Food, &LoadAsset<Diet>("Diet"));
  EXPECT_EQ(dynamic_cast<Jump&>(*pet.Tricks.at(0)).Height, 2);
  EXPECT_EQ(pet.Friend->Call, "Tiny");
  EXPECT_EQ(pet.Friend->Age, 9);
  EXPECT_EQ(pet.Friend->Object().Layer, Layer::Named("Ui"));
  EXPECT_EQ(puppy.ChildCount(), 1);
  // The 9 stated for the puppy's Flea has not leaked into Dog, where the default still holds.
  EXPECT_EQ(LoadAsset<Template>("Dog").Instantiate<Pet>().Friend->Age, 1);
}

TEST_F(TemplateTest, OnlyATemplateAskedForByNameIsKept) {
  Build(R"({"Children": {"A": {"Extends": "Dog"}}})");
  EXPECT_EQ(Assets::Get().Loaded<Template>("Dog"), nullptr);

  const Template& dog = LoadAsset<Template>("Dog");
  EXPECT_EQ(Assets::Get().Loaded<Template>("Dog"), &dog);
  SceneObject& pack = Build(R"({"Children": {"B": {"Extends": "Dog"}}})");
  EXPECT_EQ(pack.FindChild("B")->GetComponent<Pet>().Call, "Rex");
}

TEST_F(TemplateTest, EachCopyRefersToItsOwnObjects) {
  SceneObject& pack = Build(R"({"Children": {"A": {"Extends": "Dog"}, "B": {"Extends": "Dog"}}})");
  // The name "Flea" occurs once in A and once in B, and must be looked up within the copy that
  // holds the reference.
  EXPECT_EQ(&pack.FindChild("B")->GetComponent<Pet>().Friend->Object(), pack.FindChild("B/Tail/Flea"));
}

TEST_F(TemplateTest, AMistakeNamesTheFileTheLineAndTheValue) {
  // The order matters: Built7 in a message is the name given to the seventh object built, so a
  // case added above that one changes the number.
  const std::pair<const char*, const char*> cases[] = {
      {R"("Components": {"Pet": {"Agee": 3}})", R"(Pet has no field "Agee": 3)"},
      {R"("Components": {"Pet": {"Age": "old"}})", R"(expected a whole number: "old")"},
      {R"("Components": {"Pet": {"Mood": "Glad"}})", R"(Mood has no member "Glad")"},
      {R"("Components": {"Pet": {"Fur": "#12345"}})", "expected a colour"},
      {R"("Components": {"Pet": {"Food": "Dite"}})", "there is no asset Resources/Dite.json"},
      {R"("Components": {"Pet": {"Tricks": [{"Type": "Fly"}]}})", R"(unknown Trick type "Fly")"},
      {R"("Components": {"Pet": {"Friend": "./Nobody"}})", "Built7 refers to an unknown object"},
      {R"("Components": {"Pat": {}})", R"(unknown Component type "Pat")"},
      {R"("Extends": "Dgo")", "there is no asset Resources/Dgo.json"},
      {R"("Layer": "Sky")", R"(unknown layer: "Sky")"},
      {R"("Active": true, "Active": false)", R"(the member "Active" is stated twice)"},
      {R"("Active": tru)", "syntax error"},
  };
  for (const auto& [member, message] : cases) {
    EXPECT_THROW_WITH(Build(fmt::format("{{\n\n{}\n}}", member)), fmt::format(".json:3: {}", message));
  }
  EXPECT_THROW_WITH(LoadAsset<Template>("Loop"), "Loop.json:1: a template cannot extend itself");
}

}  // namespace
}  // namespace engine
