#pragma once

namespace engine {

/// An entity is an integer id of one world. Ids are reused.
struct EcsEntity {
  static constexpr int None = -1;
};

/// Names one incarnation of an entity, so it may be kept across frames. The default names nothing.
struct PackedEntity {
  int Id = 0;
  int Gen = 0;

  bool operator==(const PackedEntity&) const = default;
};

}  // namespace engine
