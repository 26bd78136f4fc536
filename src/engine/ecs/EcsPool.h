#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <typeinfo>
#include <vector>

namespace engine {

inline constexpr int MaxComponentTypes = 512;

int NextComponentIndex();

/// The number of a component type, the same in every world. `T` may be incomplete.
template <class T>
inline const int ComponentIndex = NextComponentIndex();

/// All that a pool has to know of its component type, so that one pool class serves every type.
struct ComponentLayout {
  const std::type_info* Type;
  std::size_t Size;
  void (*Construct)(void*);
  void (*Destruct)(void*);
  /// Makes a used value blank again.
  void (*Blank)(void*);
};

/// A component that can blank itself while keeping its memory, so that the next entity to take its slot
/// fills it without allocating.
template <class T>
concept KeepsStorage = requires(T& value) {
  value.BlankKeepingStorage();
};

template <class T>
requires(alignof(T) <= alignof(std::max_align_t)) inline constexpr ComponentLayout LayoutOf{
    &typeid(T), sizeof(T), [](void* slot) { new (slot) T(); },
    [](void* slot) { static_cast<T*>(slot)->~T(); },
    [](void* slot) {
      if constexpr (KeepsStorage<T>) {
        static_cast<T*>(slot)->BlankKeepingStorage();
      } else {
        static_cast<T*>(slot)->~T();
        new (slot) T();
      }
    }};

/// The storage of one component type. It grows by whole pages, so a component never moves, and a free slot
/// holds a blank value, so a reference that outlives its component reads blanks instead of freed memory.
class EcsPool {
 public:
  explicit EcsPool(const ComponentLayout& layout) : layout(layout) {}
  ~EcsPool();

  /// A slot that holds a blank value.
  void* Take();
  void Release(void* slot);

 private:
  static constexpr std::size_t PageSlots = 64;

  void AddPage();

  const ComponentLayout& layout;
  std::vector<std::unique_ptr<std::byte[]>> pages;
  std::vector<void*> freeSlots;
};

}  // namespace engine
