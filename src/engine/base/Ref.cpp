#include "engine/base/Ref.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
  std::vector<std::uint32_t> Generations{0};  // Slot 0 belongs to the empty ticket.
  std::vector<std::uint32_t> FreeSlots;
};

/// Never destroyed, so that static objects can still give their slots back at exit.
SlotTable& Slots() {
  static auto* table = new SlotTable;
  return *table;
}

}  // namespace

Ticket Ticket::Issue() {
  SlotTable& table = Slots();
  if (table.FreeSlots.empty()) {
    table.FreeSlots.push_back(static_cast<std::uint32_t>(table.Generations.size()));
    table.Generations.push_back(0);
    generations = table.Generations.data();
  }
  Ticket ticket;
  ticket.slot = table.FreeSlots.back();
  ticket.generation = table.Generations[ticket.slot];
  table.FreeSlots.pop_back();
  return ticket;
}

void Ticket::Revoke() {
  if (slot == 0) return;
  ++Slots().Generations[slot];
  Slots().FreeSlots.push_back(slot);
  *this = {};
}

void ThrowEmptyRef() {
  throw std::logic_error("Followed a reference that is empty or whose target is destroyed");
}

}  // namespace engine
