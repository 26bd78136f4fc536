/*
 * Binds a filter to the current world's EcsFilter by sorting its terms into included and excluded
 * component indices, and deletes a filter's members in bulk.
 */
#include "core/entities/Filter.h"

#include <array>

namespace game {

FilterHandle::FilterHandle(std::span<const FilterTerm> terms) : terms(terms) {
  // A filter that exists from the start holds its members in the order they came.
  if (Shared<EcsWorld>::Has()) Bind();
}

void FilterHandle::Bind() const {
  // Neither array can overflow, since Filter asserts at most 16 terms for both together.
  std::array<int, MaxTerms> included, excluded;
  std::size_t includedCount = 0, excludedCount = 0;
  for (const FilterTerm& term : terms) {
    (term.IsExcluded ? excluded[excludedCount++] : included[includedCount++]) = *term.Index;
  }
  filter = &CurrentWorld().GetFilter({included.data(), includedCount}, {excluded.data(), excludedCount});
  worldLife = CurrentWorld().Life();
}

void FilterExtensions::RemoveAllEntities(EcsFilter& filter) {
  for (int entity : filter) Dispose(entity);
}

bool FilterExtensions::TakeRequests(EcsFilter& filter) {
  // Read before the deletion, which would make the answer false.
  const bool isRequested = !filter.IsEmpty();
  RemoveAllEntities(filter);
  return isRequested;
}

}  // namespace game
