/*
 * Runs the abilities system over three scripted abilities that log their calls as characters, and
 * compares the log after each frame.
 */
#include "battle/abilities/AbilitiesSystem.h"
#include "battle/abilities/UnitAbilitiesData.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using AbilitiesTest = WorldTest;

struct Script {
  std::string Available, Calls;
};

/// Is available while the script lists its letter, and writes down what happens to it.
struct NotedAbility final : Ability {
  NotedAbility(char name, Script& script) : Name(name), Notes(script) {}

  bool IsAvailable(int) const override { return Notes.Available.find(Name) != std::string::npos; }
  void OnStart(int) const override { Notes.Calls += fmt::format("+{}", Name); }
  void Execute(int) const override { Notes.Calls += Name; }
  void OnExit(int) const override { Notes.Calls += fmt::format("-{}", Name); }
  void CleanUp(int) const override { Notes.Calls += '.'; }

  char Name;
  Script& Notes;
};

TEST_F(AbilitiesTest, TheFirstAvailableTakesOverAndOtherwiseTheCurrentGoesOn) {
  Script script;
  AbilitiesList list;
  for (char name : {'A', 'B', 'C'}) list.Abilities.push_back(std::make_unique<NotedAbility>(name, script));
  Shared<UnitAbilitiesData>::Emplace();
  Post(AbilitiesOwner{&list});
  StartSystems<AbilitiesSystem>();

  // List order decides, not the order in the script: with C and B available, B starts. With
  // nothing available B goes on, and when only C is available B exits before C starts.
  for (const auto& [available, calls] :
       {std::pair{"", ""}, {"CB", "+BB"}, {"B", "B"}, {"", "B"}, {"C", "-B+CC"}}) {
    // Assigning a new script also empties Calls, so a row sees just its own frame.
    script = {available};
    RunFrames(1);
    EXPECT_EQ(script.Calls, calls) << available;
  }
  script = {};
  systems.Destroy();
  // Destroying the systems exits the running C, then cleans up all three abilities.
  EXPECT_EQ(script.Calls, "-C...");
}

}  // namespace
}  // namespace game
