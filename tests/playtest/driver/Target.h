#pragma once

#include <string>

#include "engine/ui/Inspection.h"

namespace playtest {

/// Something on the screen, as a script names it.
class Target {
 public:
  /// A label that reads exactly so, or failing that one that contains the text.
  static Target Text(std::string text) { return {Kind::Text, std::move(text)}; }
  /// An object by its name, which may follow the names of objects around it: "UpgradesPanel/Food/Buy".
  static Target Object(std::string path) { return {Kind::Object, std::move(path)}; }

  /// 0 when the sighting is not the target; of several, the greatest is meant.
  int Likeness(const engine::UiSighting& sighting) const;
  std::string ToString() const;

 private:
  enum class Kind { Text, Object };

  Target(Kind kind, std::string name) : kind(kind), name(std::move(name)) {}

  Kind kind;
  std::string name;
};

}  // namespace playtest
