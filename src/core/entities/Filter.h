#pragma once

#include <span>

#include "core/entities/EntityExtensions.h"

namespace game {

/// Names a component type that the members of a `Filter` lack.
template <class T>
struct Without;

/// One type of a filter's mask.
struct FilterTerm {
  const int* Index;
  bool IsExcluded;
};

template <class T>
inline constexpr FilterTerm FilterTermOf{&ComponentIndex<T>, false};
template <class T>
inline constexpr FilterTerm FilterTermOf<Without<T>>{&ComponentIndex<T>, true};

/// The untyped part of a `Filter`.
class FilterHandle {
 public:
  static constexpr std::size_t MaxTerms = 16;

  EcsFilter& operator*() const {
    if (CurrentWorld().Life() != worldLife) Bind();
    return *filter;
  }
  EcsFilter* operator->() const { return &**this; }

 protected:
  explicit FilterHandle(std::span<const FilterTerm> terms);

 private:
  void Bind() const;

  std::span<const FilterTerm> terms;
  mutable Ticket worldLife;
  mutable EcsFilter* filter = nullptr;
};

/// The current world's filter of the given component types, which may be incomplete. It needs no setting up
/// and follows a change of world, so a system, a screen and an asset can all hold one:
///
///     Filter<Lifetime, Without<Dead>> lifetimeEntities;
///     for (int entity : *lifetimeEntities) ...
template <class... Terms>
class Filter : public FilterHandle {
 public:
  Filter() : FilterHandle(Mask) {}

 private:
  static_assert(sizeof...(Terms) <= MaxTerms);
  static constexpr FilterTerm Mask[]{FilterTermOf<Terms>...};
};

inline namespace FilterExtensions {

/// Deletes every entity of the filter.
void RemoveAllEntities(EcsFilter& filter);

/// Deletes every entity of the filter, and tells whether there was any: for requests that count only once.
bool TakeRequests(EcsFilter& filter);

/// Removes `T` from every entity of the filter.
template <class T>
void RemoveAllComponents(EcsFilter& filter) {
  for (int entity : filter) RemoveComponent<T>(entity);
}

}  // namespace FilterExtensions
}  // namespace game
