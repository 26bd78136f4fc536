#pragma once

#include "core/Prelude.h"

namespace game {

/// Base of the data assets that are sections of the game's configuration.
class DataSection {
 public:
  virtual ~DataSection() = default;

  /// Builds the section's lookup tables, once, right after loading.
  virtual void Init() {}
};

/// Marks a class as a section, for tools.
struct DataSectionAttribute {};

}  // namespace game
