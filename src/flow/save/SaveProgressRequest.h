#pragma once

#include "core/Prelude.h"

namespace game {

/// Asks for the progress to be saved: `Post(SaveProgressRequest{})`.
struct SaveProgressRequest {};

/// Marks an entity whose `Timer` is saved, under an id that no other saved timer has.
struct SaveContent {
  int ContentId = 0;
  STORED_FIELDS(ContentId)
};

}  // namespace game
