/*
 * Turns lines of text into actions on a `Playtest`. `RunScript` makes a `Step` for each line,
 * which parses the command and its arguments into a closure and then calls it. Arguments are taken
 * from one stream from left to right, so the order of the reads is the order of the words.
 * Failures of parsing, of the driver and of the game all leave as a `StepFailure` with the line in
 * front.
 */
#include "playtest/driver/Script.h"

#include <fmt/ostream.h>

#include <iomanip>
#include <sstream>
#include <variant>

#include "playtest/driver/Autoplay.h"
#include "playtest/driver/Monkey.h"
#include "playtest/driver/Playtest.h"

namespace playtest {

using namespace engine;

namespace {

/// Reads one line of a script and does what it says. Its pixels count from the top left, as in a screenshot.
class Step {
 public:
  Step(Playtest& game, const std::string& line, std::ostream& output)
      : game(game), words(line), output(output) {}

  void Run() {
    std::string command;
    if (!(words >> command) || command.starts_with('#')) return;
    const std::function<void()> action = Parse(command);
    // Leftover words are refused before the action starts, so a malformed line leaves the game
    // untouched: "wait 2 3" fails without waiting.
    if (std::string rest; words >> rest) throw StepFailure(fmt::format("unexpected '{}'", rest));
    action();
  }

 private:
  using Aim = std::variant<Target, Vec2>;

  std::function<void()> Parse(const std::string& command) {
    // The captures of these closures are read while parsing, and the bodies run later from `Run`.
    if (command == "wait") return [this, seconds = TakeNumber()] { game.Wait(seconds); };
    if (command == "wait-for") return [this, aim = TakeAim()] { WaitFor(aim); };
    if (command == "tap") return [this, aim = TakeAim()] { Hold(aim, 0); };
    if (command == "hold") {
      // The aim gets a statement of its own because the order in which the captures of one lambda
      // are initialised is unspecified, and the aim stands before the number. "drag" does the same
      // with its two pixels.
      const Aim aim = TakeAim();
      return [this, aim, seconds = TakeNumber()] { Hold(aim, seconds); };
    }
    if (command == "drag") {
      const Vec2 from = TakePixel();
      return [this, from, to = TakePixel()] { game.Drag(from, to); };
    }
    if (command == "key") return [this, key = TakeKey()] { game.PressKey(key); };
    if (command == "labels") return [this] { PrintLabels(); };
    if (command == "shot") return [this, file = TakeText()] { game.SaveScreenshot(file); };
    if (command == "autoplay") return [this, seconds = TakeNumber()] { Autoplay(game, output).Run(seconds); };
    if (command == "monkey") return [this, seconds = TakeNumber()] { RunMonkey(game, seconds); };
    if (command == "clock") return [this, hours = TakeNumber()] { game.MoveClock(hours); };
    if (command == "pause") return [this] { game.PauseAndResume(); };
    if (command == "restart") return [this] { Restart(); };
    if (command == "kill") return [this] { game.Launch(); };
    throw StepFailure("unknown command");
  }

  float TakeNumber() {
    if (float number; words >> number) return number;
    throw StepFailure("a number is missing");
  }

  std::string TakeText() {
    // Takes a bare word, or a quoted one that may hold spaces.
    if (std::string text; words >> std::quoted(text)) return text;
    throw StepFailure("a name is missing");
  }

  KeyCode TakeKey() {
    // `Count` parses as a name of the enum but is no key.
    if (const auto key = ParseEnum<KeyCode>(TakeText()); key && key != KeyCode::Count) return *key;
    throw StepFailure("there is no such key");
  }

  // Braces guarantee that x is read before y; the arguments of an ordinary call would not.
  Vec2 TakePixel() { return Flipped({TakeNumber(), TakeNumber()}); }

  Aim TakeAim() {
    // Peeking leaves the character in the stream for the reader chosen. At the end of the line no
    // branch matches, and `TakePixel` reports the missing number.
    const int first = (words >> std::ws).peek();
    if (first == '"') return Target::Text(TakeText());
    if (first == '#') return Target::Object(TakeText().substr(1));
    return TakePixel();
  }

  void Restart() {
    // Quitting first lets the game save, which "kill" skips.
    game.Quit();
    game.Launch();
  }

  // Its own inverse, so it serves both pixels read and places printed: on a screen 720 high, 100
  // becomes 620 and 620 becomes 100.
  Vec2 Flipped(Vec2 pixel) const { return {pixel.x, game.Device.ScreenSize().y - pixel.y}; }

  void Hold(const Aim& aim, float seconds) {
    std::visit([&](const auto& where) { game.Hold(where, seconds); }, aim);
  }

  void WaitFor(const Aim& aim) {
    if (const auto* target = std::get_if<Target>(&aim)) {
      game.WaitFor(*target);
      return;
    }
    // A pixel has no name to look for, so the wait is for something pressable whose rectangle
    // covers it.
    const auto isThere = [&](const UiSighting& sighting) {
      return sighting.TouchPoint && sighting.ScreenRect.Contains(std::get<Vec2>(aim));
    };
    if (!game.WaitUntil([&] { return std::ranges::any_of(InspectUi(), isThere); })) {
      throw StepFailure("nothing to press appeared there");
    }
  }

  void PrintLabels() const {
    for (const UiSighting& sighting : InspectUi()) {
      // Labels are listed when they are in plain sight, other things when a finger can press them.
      if (sighting.IsLabel ? !sighting.IsOnScreen || sighting.IsCovered : !sighting.TouchPoint) continue;
      const Vec2 place = Flipped(sighting.ScreenRect.Center());
      const Vec2 size = sighting.ScreenRect.Size();
      fmt::print(output, "{:4.0f} {:4.0f}  #{} {:.0f}x{:.0f}", place.x, place.y, sighting.Name, size.x,
                 size.y);
      if (sighting.IsLabel) fmt::print(output, " \"{}\"", sighting.Text);
      fmt::print(output, "{}{}\n", sighting.Overflows ? " (overflows)" : "",
                 sighting.IsTooSmall ? " (too small)" : "");
    }
  }

  Playtest& game;
  std::istringstream words;
  std::ostream& output;
};

}  // namespace

void RunScript(Playtest& game, std::istream& script, std::ostream& output) {
  int lineNumber = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank lines and comments count too, so the number matches the one in an editor.
    ++lineNumber;
    try {
      Step(game, line, output).Run();
    } catch (const std::exception& error) {
      throw StepFailure(fmt::format("line {}: {}: {}", lineNumber, line, error.what()));
    }
    output.flush();
  }
}

}  // namespace playtest
