#include "QuietGame.h"

#include "playtest/driver/Errands.h"

namespace bench {

using namespace engine;

QuietGame::QuietGame(Tutorial) : previousLog(SetLogSink([](LogLevel, std::string_view) {})) {
  data.Write("Preferences.json", R"({"cmpConsent": 0, "isEeu": 0, "termsOfServiceConsent": 1})");
  Player.Launch();
  if (!Player.WaitUntil([this] { return Player.Game->IsInGameMode() && playtest::Errands::IsAtBase(); }))
    throw std::logic_error("The game takes no input");
}

QuietGame::~QuietGame() {
  Player.Game.reset();
  SetLogSink(std::move(previousLog));
}

}  // namespace bench
