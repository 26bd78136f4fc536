/*
 * Hands out component slots from pages whose slots all stay constructed, free or taken, until the
 * pool goes.
 */
#include "engine/ecs/EcsPool.h"

#include <stdexcept>

namespace engine {

int NextComponentIndex() {
  static int count = 0;
  if (count == MaxComponentTypes) throw std::length_error("There are more than MaxComponentTypes types");
  return count++;
}

EcsPool::~EcsPool() {
  for (const auto& page : pages) {
    for (std::size_t i = 0; i < PageSlots; ++i) layout.Destruct(&page[i * layout.Size]);
  }
}

void* EcsPool::Take() {
  if (freeSlots.empty()) AddPage();
  void* slot = freeSlots.back();
  freeSlots.pop_back();
  return slot;
}

void EcsPool::Release(void* slot) {
  layout.Blank(slot);
  freeSlots.push_back(slot);
}

void EcsPool::AddPage() {
  const auto& page = pages.emplace_back(std::make_unique<std::byte[]>(PageSlots * layout.Size));
  // Makes room for every slot there is, so that `Release` never allocates.
  freeSlots.reserve(pages.size() * PageSlots);
  // Filled backwards, so that the page's first slot ends on top and is taken first.
  for (std::size_t i = PageSlots; i-- > 0;) layout.Construct(freeSlots.emplace_back(&page[i * layout.Size]));
}

}  // namespace engine
