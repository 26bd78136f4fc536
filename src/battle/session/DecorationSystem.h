#pragma once

#include "core/System.h"

namespace game {

struct Decoration;
struct ReplaceDecorationsRequest;

/// Swaps the landscape for that of the enemy's era.
class DecorationSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Decoration> decorations;
  Filter<ReplaceDecorationsRequest> requests;
};

}  // namespace game
