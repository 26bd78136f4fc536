#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "ui/hud/HudElement.h"

namespace game {

/// Shows and hides the HUD elements below it, by type. A type is visible from the request to show it to the
/// request to hide it, and only then takes touches. Its element finishes a running animation and then follows
/// the last request.
class HudService final : public Component {
 public:
  STORED_FIELDS(showDuration, hideDuration)

  /// Once for the life of the process. Two elements of one type are an error.
  void Init();
  /// At the start of a gameplay scene; leaves every element hidden.
  void InitHudElements();
  void ShutdownHudElements();

  /// Showing a type that no element answers is an error.
  void ShowHudElement(HudElementType type, bool isImmediately = false);
  void HideHudElement(HudElementType type, bool isImmediately = false);
  void SetHudElementVisible(HudElementType type, bool isVisible, bool isImmediately = false);
  void HideAllVisibleHudElement(bool isImmediately);

  bool IsHudElementVisible(HudElementType type) const;
  bool IsHudElementHidden(HudElementType type) const { return !IsHudElementVisible(type); }
  /// Whether the element is still on its way in or out.
  bool IsHudElementsInTransactionState(HudElementType type) const;

  /// Null when the element is not a `T`; throws when the type has no element.
  template <class T>
  T* GetHudElement(HudElementType type) const {
    return dynamic_cast<T*>(hudElementsHashes[type].Element.Get());
  }
  const std::vector<Ref<HudElement>>& HudElements() const { return hudElements; }

 private:
  struct Entry {
    Ref<HudElement> Element;
    /// The last request.
    bool IsVisible = false;
    bool IsImmediately = false;
    bool IsInTransition = false;
  };

  void OnLoaded() override;
  void OnFrame() override;
  void OnDisable() override;

  void UpdateShownViews() const;
  void FollowRequest(Entry& entry);
  void FinishTransition(Entry& entry);
  void Appear(HudElement& element, bool isShowing, bool isImmediately) const;

  float showDuration = 0;
  float hideDuration = 0;
  std::vector<Ref<HudElement>> hudElements;
  OrderedMap<HudElementType, Entry, HudElementTypeComparer> hudElementsHashes;
};

}  // namespace game
