#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

/// For the physics module's own source files only.
namespace engine {

/// Keeps objects side by side in pages, in the order they are made, and gives a freed slot to the next one,
/// so that a walk over them in that order reads memory in a row instead of wherever the heap put each.
template <class T>
class SlotPool {
 public:
  SlotPool() = default;
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  template <class... Args>
  T& Make(Args&&... args) {
    if (freeSlots.empty()) AddPage();
    Slot* slot = freeSlots.back();
    T& made = *new (slot->Bytes) T(std::forward<Args>(args)...);
    freeSlots.pop_back();
    return made;
  }

  void Free(T& object) {
    object.~T();
    freeSlots.push_back(reinterpret_cast<Slot*>(&object));
  }

 private:
  static constexpr std::size_t PageSlots = 64;

  /// Bullet's objects ask for 16 bytes of alignment, which their own `new` gives them.
  struct alignas(std::max(alignof(T), std::size_t{16})) Slot {
    std::byte Bytes[sizeof(T)];
  };

  void AddPage() {
    Slot* page = pages.emplace_back(std::make_unique<Slot[]>(PageSlots)).get();
    // Handed out from the back, so the first slot goes first.
    for (std::size_t i = PageSlots; i > 0; --i) freeSlots.push_back(&page[i - 1]);
  }

  std::vector<std::unique_ptr<Slot[]>> pages;
  std::vector<Slot*> freeSlots;
};

}  // namespace engine
