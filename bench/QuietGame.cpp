/*
 * Starts a game on prepared data in a temporary folder and returns from the constructor once the
 * base accepts input. The log is silenced first and given back last, so starting and stopping the
 * game print nothing.
 */
#include "QuietGame.h"

#include "playtest/driver/Errands.h"

namespace bench {

using namespace engine;

QuietGame::QuietGame(Tutorial tutorial, int framesPerDrawing)
    : previousLog(SetLogSink([](LogLevel, std::string_view) {})) {
  Player.Device.Settings.FramesPerDrawing = framesPerDrawing;
  // The files must be in place before `Launch`, so that the game starts with consent settled and,
  // if asked, the tutorial behind it.
  data.Write("Preferences.json", R"({"cmpConsent": 0, "isEeu": 0, "termsOfServiceConsent": 1})");
  if (tutorial == Tutorial::Skipped) {
    data.Write("Progress.json", R"({"Data": {"Version": 1, "NarrativeProgress": {
      "CompletedSequencesIdsList": [10, 20, 21, 30, 40, 50]}}})");
  }
  Player.Launch();
  if (!Player.WaitUntil([this] { return Player.Game->IsInGameMode() && playtest::Errands::IsAtBase(); }))
    throw std::logic_error("The game takes no input");
}

QuietGame::~QuietGame() {
  // The game goes first, while the silent sink is still set and its data folder still exists.
  Player.Game.reset();
  SetLogSink(std::move(previousLog));
}

}  // namespace bench
