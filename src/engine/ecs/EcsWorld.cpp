/*
 * Tracks which ids are alive, which components they have and which filters they belong to. Filters
 * are tested at the moment the entity matches them: before a change for those it must leave, after
 * it for those it may join. Ids and slots are reused, and a generation number tells one use of an
 * id from the next. The arrays indexed by entity share one capacity and grow together in
 * `Reserve`.
 */
#include "engine/ecs/EcsWorld.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/base/TypeName.h"

namespace engine {
namespace {

constexpr std::size_t InitialCapacity = 512;

// Wraps from 32767 to 1, not 0, because 0 is the answer for an id that was never given out and has
// no sign to flip.
std::int16_t NextGeneration(std::int16_t generation) {
  return generation == std::numeric_limits<std::int16_t>::max() ? 1 : generation + 1;
}

}  // namespace

EcsWorld::EcsWorld() : types(MaxComponentTypes) { Reserve(InitialCapacity); }

EcsWorld::~EcsWorld() { Expire(); }

int EcsWorld::NewEntity() {
  if (freeIds.empty()) {
    if (entities.size() == capacity) Reserve(capacity * 2);
    generations.push_back(1);
    entities.emplace_back();
    return static_cast<int>(entities.size()) - 1;
  }
  const int entity = freeIds.back();
  freeIds.pop_back();
  generations[entity] *= -1;
  return entity;
}

void EcsWorld::DeleteEntity(int entity) {
  if (!IsAlive(entity)) return;
  EntityRecord& record = entities[entity];
  for (int word = 0; record.ComponentCount > 0; ++word) {
    while (record.Types[word] != 0) {
      // Type 70, for example, is bit 6 of word 1: 1 * 64 + 6.
      const int type = word * WordBits + std::countr_zero(record.Types[word]);
      // The excluding filters are left out on purpose, as a dying entity must not join any. A
      // filter that begins to match halfway is merely told to drop an entity it does not hold.
      UpdateMatching(types[type].Including, entity, false);
      ReleaseComponent(entity, type);
    }
  }
  // Walked filters have only queued the removal, so the entity is hidden from them here.
  for (EcsFilter* filter : walkedFilters) filter->Hide(entity);
  // An id deleted at generation 1 holds -2 while free and 2 when reused, so a handle packed with 1
  // never unpacks again.
  generations[entity] = -NextGeneration(generations[entity]);
  freeIds.push_back(entity);
}

void* EcsWorld::AddComponent(int entity, int type, const ComponentLayout& layout) {
  if (!IsAlive(entity)) ThrowComponentError(entity, "is not alive and cannot take", *layout.Type);
  if (FindComponent(entity, type)) ThrowComponentError(entity, "already has", *layout.Type);
  TypeRecord& record = types[type];
  if (!record.Pool) {
    record.Pool = std::make_unique<EcsPool>(layout);
    record.Components.resize(capacity);
    // Until now the table pointed at the nulls shared by all types without a pool.
    tables[type] = record.Components.data();
  }

  // Must come before the component is stored: afterwards these filters no longer match, and the
  // entity would stay in them.
  UpdateMatching(record.Excluding, entity, false);
  record.Components[entity] = record.Pool->Take();
  entities[entity].Types[type / WordBits] |= std::uint64_t{1} << type % WordBits;
  ++entities[entity].ComponentCount;
  UpdateMatching(record.Including, entity, true);
  return record.Components[entity];
}

void EcsWorld::RemoveComponent(int entity, int type) {
  if (!FindComponent(entity, type)) return;
  if (entities[entity].ComponentCount == 1) return DeleteEntity(entity);
  UpdateMatching(types[type].Including, entity, false);
  ReleaseComponent(entity, type);
  // With the slot now null, the entity may match filters that exclude this type.
  UpdateMatching(types[type].Excluding, entity, true);
}

void EcsWorld::ReleaseComponent(int entity, int type) {
  entities[entity].Types[type / WordBits] &= ~(std::uint64_t{1} << type % WordBits);
  --entities[entity].ComponentCount;
  types[type].Pool->Release(std::exchange(types[type].Components[entity], nullptr));
}

bool EcsWorld::Matches(const EcsFilter& filter, int entity) const {
  const auto has = [&](int type) { return tables[type][entity] != nullptr; };
  return std::ranges::all_of(filter.included, has) && std::ranges::none_of(filter.excluded, has);
}

void EcsWorld::UpdateMatching(const std::vector<EcsFilter*>& candidates, int entity, bool isMember) {
  for (EcsFilter* filter : candidates) {
    if (Matches(*filter, entity)) filter->SetMember(entity, isMember);
  }
}

EcsFilter& EcsWorld::GetFilter(std::span<const int> included, std::span<const int> excluded) {
  if (included.empty()) throw std::invalid_argument("A filter must include a component type");
  // One list is enough to search, since a filter is registered under each type it includes.
  for (EcsFilter* known : types[included.front()].Including) {
    if (std::ranges::is_permutation(known->included, included) &&
        std::ranges::is_permutation(known->excluded, excluded)) {
      return *known;
    }
  }

  EcsFilter& filter = *filters.emplace_back(new EcsFilter(*this, included, excluded));
  filter.Reserve(static_cast<int>(capacity));
  // A filter is listed once however many walks it has, so this room spares `BeginWalk` from
  // allocating.
  walkedFilters.reserve(filters.capacity());
  for (int type : included) types[type].Including.push_back(&filter);
  for (int type : excluded) types[type].Excluding.push_back(&filter);
  for (int entity = 0; entity < std::ssize(entities); ++entity) {
    if (Matches(filter, entity)) filter.SetMember(entity, true);
  }
  return filter;
}

void EcsWorld::Reserve(std::size_t newCapacity) {
  capacity = newCapacity;
  generations.reserve(capacity);
  entities.reserve(capacity);
  freeIds.reserve(capacity);
  noComponents.resize(capacity);
  for (int type = 0; type < MaxComponentTypes; ++type) {
    TypeRecord& record = types[type];
    if (record.Pool) record.Components.resize(capacity);
    // Resizing may move the arrays, so every table pointer is taken anew.
    tables[type] = record.Pool ? record.Components.data() : noComponents.data();
  }
  for (const auto& filter : filters) filter->Reserve(static_cast<int>(capacity));
}

void EcsWorld::ThrowComponentError(int entity, const char* problem, const std::type_info& type) {
  throw std::logic_error(fmt::format("Entity {} {} {}", entity, problem, TypeName(type)));
}

}  // namespace engine
