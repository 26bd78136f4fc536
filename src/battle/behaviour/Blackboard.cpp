/*
 * Turns stored values into text; the returned list holds copies, so it outlives later changes to
 * the entries.
 */
#include "battle/behaviour/Blackboard.h"

#include "engine/scene/SceneObject.h"

namespace game {

std::string EntityCustomFormatter(int entity) { return fmt::format("Entity: {0}", entity); }

std::string BlackboardText(Vec3 point) {
  // Two decimals for each axis: (1, 2.5, 0) reads "(1.00, 2.50, 0.00)".
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

std::string BlackboardText(const Ref<SceneObject>& transform) {
  return transform ? BlackboardText(transform->Position()) : "null";
}

std::vector<Blackboard::BlackboardLog> Blackboard::GetLogValues() const {
  std::vector<BlackboardLog> values;
  for (const auto& [key, entry] : entries) values.push_back({key, entry->Text()});
  return values;
}

}  // namespace game
