/*
 * Keeps track of filled slots, which either borrow an instance or own it through a deleter.
 */
#include "core/Shared.h"

#include <stdexcept>
#include <vector>

#include "engine/base/TypeName.h"

namespace game {
namespace {

/// In the order they were filled.
std::vector<SharedSlot*> filledSlots;

/// The life of every instance that its slot owns.
Scope ownedLife;

}  // namespace

void SharedSlot::Point(void* target, Ticket targetLife) {
  // Pointing an owning slot at its own instance must not delete it.
  if (deleter && target == instance) return;
  Clear();
  instance = target;
  life = targetLife;
  filledSlots.push_back(this);
}

void SharedSlot::Own(void* target, Deleter targetDeleter) {
  if (!target) return Clear();
  Point(target, ownedLife.Life());
  // Set last, because `Point` clears the slot and its deleter.
  deleter = targetDeleter;
}

void SharedSlot::Clear() {
  std::erase(filledSlots, this);
  // The slot is emptied before the deleter runs, so code called from there finds no dying
  // instance.
  const SharedSlot held = std::exchange(*this, {});
  if (held.deleter) held.deleter(held.instance);
}

void SharedSlot::ThrowEmpty(const std::type_info& type) {
  throw std::logic_error(fmt::format("No {} is registered", TypeName(type)));
}

// Newest first, so an instance goes before those registered ahead of it.
void ResetSharedSlots() {
  while (!filledSlots.empty()) filledSlots.back()->Clear();
}

}  // namespace game
