/*
 * Poses one bone of the model above and gives the object its pivot and axes, all in Follow; the
 * other methods find what that needs and decide when it runs.
 */
#include "engine/render/model/BoneAttachment.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void BoneAttachment::OnLoaded() {
  renderer = Object().FindInParents<ModelRenderer>();
  controller = Object().FindInParents<AnimationController>();
  if (!renderer) throw DataError("there is no model above the attachment");
  if (renderer->Model && renderer->Model->Skeleton().Find(Bone) < 0) {
    throw DataError(fmt::format("the model has no bone \"{}\"", Bone));
  }
}

void BoneAttachment::OnEnable() {
  if (controller) controller->EventFired.Subscribe(WhileRunning(), [this](const std::string&) { Follow(); });
  Follow();
}

void BoneAttachment::OnLateFrame() {
  // The attachment itself counts as one component, so a second one or a child means that the
  // object carries something.
  if (Object().ChildCount() > 0 || Object().Components().size() > 1) Follow();
}

void BoneAttachment::Follow() {
  if (!renderer || !renderer->Model) return;
  const Skeleton& skeleton = renderer->Model->Skeleton();
  // A model set after loading was not checked for the name; where it has no such bone, the first
  // one serves.
  const int bone = std::max(skeleton.Find(Bone), 0);
  const Mat4 pose = renderer->Object().WorldMatrix() *
                    skeleton.PoseOf(bone, controller ? &*controller : nullptr, GameTime());
  Object().SetPosition(pose * Vec4(skeleton.Bones[bone].Pivot, 1));
  Object().SetRotation(LookRotation(pose[2], pose[1]));
}

}  // namespace engine
