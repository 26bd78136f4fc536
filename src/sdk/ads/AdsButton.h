#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

enum class CurrencyType;

NAMED_ENUM(AdsButtonState, None = 0, NotAds = 1, WatchAds = 2, FreeTickets = 3, Free = 4, Loading = 10);

/// Shows on a button whether a rewarded ad can be watched, and locks it while none can. The button's owner
/// handles the click. `NotAds` is the state of a button that is ready.
class AdsButton final : public Component {
 public:
  using StateType = AdsButtonState;

  STORED_FIELDS(button, contents)

  StateType GetState() const;
  void UpdateContent(StateType newState);
  void CurrencyUpdated(CurrencyType currencyType);

 private:
  struct ContentData {
    AdsButtonState StateType{};
    Ref<SceneObject> Context;
    STORED_FIELDS(StateType, Context)
  };

  void OnEnable() override;
  void OnDisable() override { UpdateContent(StateType::None); }
  void OnClick();
  void Refresh() { UpdateContent(GetState()); }
  bool IsLocked() const { return stateType == StateType::WatchAds || stateType == StateType::Loading; }

  Ref<Button> button;
  std::vector<ContentData> contents;
  StateType stateType{};
  bool freeTicketsAllowed = false;
};

}  // namespace game
