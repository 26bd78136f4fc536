/*
 * Shifts or resizes HUD rectangles by the stored offset, relative to their present geometry, so
 * each call adds up.
 */
#include "sdk/ads/BannerLayout.h"

#include "engine/ui/UiRect.h"

namespace game {

void BannerLayout::AddOffset() {
  UiRect& rectangle = UiRect::Of(Object());
  rectangle.SetHeight(rectangle.Size().y + bannerOffset);
}

void BankBannerLayout::AddOffset() {
  UiRect& rectangle = UiRect::Of(Object());
  rectangle.SetHeight(rectangle.Size().y - bannerOffset);
  // Keeps the top edge still. With an offset of 100 and a pivot of 0.5, shrinking lowers the top
  // by 50; moving up 50 restores it and leaves the bottom 100 higher.
  rectangle.SetAnchoredY(rectangle.AnchoredPosition().y + bannerOffset * (1 - rectangle.Pivot().y));
}

void UpgradesBannerLayout::AddOffset() {
  UiRect& rectangle = UiRect::Of(Object());
  rectangle.SetAnchoredY(rectangle.AnchoredPosition().y + bannerOffset);
}

}  // namespace game
