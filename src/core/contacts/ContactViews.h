#pragma once

#include "core/contacts/ContactEvents.h"
#include "core/entities/HybridEntity.h"
#include "engine/physics/Collider.h"

namespace game {

/// Turns one kind of report of its object's colliders into events. A contact with an object that has no
/// `HybridEntity` of its own is ignored.
class BaseOnInteractionEventView : public Component {
 public:
  STORED_FIELDS(isNestedCollider)

  Ref<game::HybridEntity> HybridEntity;

 protected:
  explicit BaseOnInteractionEventView(ContactReport answeredReport) : answeredReport(answeredReport) {}
  void OnCreate() override;

 private:
  void TryToSend(const SceneObject& other) const;
  virtual void Send(ContactEvent contact) const = 0;

  ContactReport answeredReport;
  /// Whether the view sits below the root of its hybrid object.
  bool isNestedCollider = false;
};

template <ContactReport Report, class PostedEvent>
class ContactView : public BaseOnInteractionEventView {
 public:
  ContactView() : BaseOnInteractionEventView(Report) {}

 private:
  void Send(ContactEvent contact) const override { Post(PostedEvent{contact}); }
};

class TriggerEnterView final : public ContactView<ContactReport::TriggerEnter, TriggerEnterEvent> {};
class TriggerStayView final : public ContactView<ContactReport::TriggerStay, TriggerStayEvent> {};
class TriggerExitView final : public ContactView<ContactReport::TriggerExit, TriggerExitEvent> {};
class CollisionEnterView final : public ContactView<ContactReport::CollisionEnter, CollisionEnterEvent> {};
class CollisionStayView final : public ContactView<ContactReport::CollisionStay, CollisionStayEvent> {};
class CollisionExitView final : public ContactView<ContactReport::CollisionExit, CollisionExitEvent> {};

}  // namespace game
