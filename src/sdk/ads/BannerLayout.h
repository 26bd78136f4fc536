#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

/// Three ways for a rectangle of the HUD to make room for the banner. `AdsService` applies each once a run.
namespace game {

/// Grows taller.
class BannerLayout : public Component {
 public:
  STORED_FIELDS(bannerOffset)

  virtual void AddOffset();

 protected:
  float bannerOffset = 0;
};

/// Raises its bottom edge.
class BankBannerLayout final : public BannerLayout {
 public:
  void AddOffset() override;
};

/// Moves up.
class UpgradesBannerLayout final : public BannerLayout {
 public:
  void AddOffset() override;
};

}  // namespace game
