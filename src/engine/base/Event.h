#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// A multicast event. Every subscription has an owner and ends with it. Handlers run in subscription order
/// and may subscribe, unsubscribe, raise the event again or destroy it; one added during a raise is first
/// called by the next.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  void Subscribe(const Trackable& owner, Handler handler) {
    if (!state) state = std::make_shared<State>();
    if (state->Depth == 0) {
      std::erase_if(state->Subscriptions, [](const auto& each) { return !each->Owner.IsValid(); });
    }
    state->Subscriptions.push_back(std::make_unique<Subscription>(owner.Life(), std::move(handler)));
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Trackable& owner) {
    if (!state) return;
    for (auto& subscription : state->Subscriptions) {
      if (subscription->Owner == owner.Life()) subscription->Owner = {};
    }
  }

  void Clear() {
    if (!state) return;
    for (auto& subscription : state->Subscriptions) subscription->Owner = {};
  }

  int SubscriberCount() const {
    int count = 0;
    if (!state) return count;
    for (const auto& subscription : state->Subscriptions) count += subscription->Owner.IsValid();
    return count;
  }

  void Raise(Args... args) const {
    if (!state) return;
    const Raising raising(state);
    const auto& subscriptions = raising.Kept->Subscriptions;
    for (std::size_t i = 0, count = subscriptions.size(); i < count; ++i) {
      if (subscriptions[i]->Owner.IsValid()) subscriptions[i]->Call(args...);
    }
  }

 private:
  struct Subscription {
    Subscription(Ticket owner, Handler call) : Owner(owner), Call(std::move(call)) {}
    Ticket Owner;
    Handler Call;
  };

  struct State {
    std::vector<std::unique_ptr<Subscription>> Subscriptions;
    int Depth = 0;
  };

  /// Keeps the handlers alive and in place while they run.
  struct Raising {
    explicit Raising(std::shared_ptr<State> state) : Kept(std::move(state)) { ++Kept->Depth; }
    ~Raising() { --Kept->Depth; }
    std::shared_ptr<State> Kept;
  };

  std::shared_ptr<State> state;
};

}  // namespace engine
