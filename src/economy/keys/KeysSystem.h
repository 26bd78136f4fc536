#pragma once

#include "core/System.h"

namespace game {

/// Refills the dungeon keys every morning.
class KeysSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  static void FillKeys();
  static void ResetDailyKeys();
};

}  // namespace game
