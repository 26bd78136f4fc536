/*
 * Fills the lists of triggers, actions and sequences at load time by searching the objects below
 * each component, so the lists are not among the stored fields.
 */
#include "ui/narrative/NarrativeSequence.h"

#include "engine/scene/SceneObject.h"

namespace game {
namespace {

template <class T>
std::vector<Ref<T>> CollectBelow(const SceneObject& top) {
  // The search yields plain pointers, and the return wraps each in a Ref in the order found.
  const std::vector<T*> found = top.FindAllInChildren<T>();
  return {found.begin(), found.end()};
}

}  // namespace

void NarrativeSequence::OnLoaded() {
  Triggers = CollectBelow<NarrativeTrigger>(Object());
  Actions = CollectBelow<NarrativeAction>(Object());
}

void NarrativeData::OnLoaded() { Sequences = CollectBelow<NarrativeSequence>(Object()); }

}  // namespace game
