/*
 * Eyes under one body share a group, found by using the body as key. Only the group's first member
 * counts down, and its timer fires the shared action, which calls `Flash` on every member. When
 * that eye leaves, the next in line takes over.
 */
#include "game/body/animation/eye_flash.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/body/attach/attach_entry.h"
#include "game/body/body_controller.h"

namespace Ovanta::Body {

void EyeFlash::Describe(TypeBuilder<EyeFlash>& type) {
  type.Base<Component>()
      .Field("minInterval", &EyeFlash::minInterval)
      .Field("maxInterval", &EyeFlash::maxInterval);
}

void EyeFlash::ResetTimer() { _timer = Random::Range(minInterval, maxInterval); }

void EyeFlash::OnUpdate() {
  // Retried each update until there is a body above and an entry beside it.
  if (!_group) TryToJoin();
  if (!_group || _group->First() != this) return;
  if (_timer < 0) {
    ResetTimer();
    _group->action();
  }
  _timer -= Time::DeltaTime();
}

void EyeFlash::TryToJoin() {
  const auto body = GetSceneObject().GetComponentInParent<BodyController>();
  if (!body || !GetComponent<AttachEntry>()) return;
  _group = Group::Get(body);
  _group->members.emplace_back(this);
  _group->action.Add({this, &EyeFlash::Flash});
  if (_group->First() == this) ResetTimer();
}

void EyeFlash::OnDisable() {
  // Clearing `_group` first lets a later update join anew, while the local pointer keeps the group
  // alive through both removals.
  if (const auto group = std::exchange(_group, nullptr)) {
    std::erase(group->members, Ref(this));
    group->action.Remove({this, &EyeFlash::Flash});
  }
}

void EyeFlash::Flash() const { GetComponent<AttachEntry>()->Animator().SetTrigger("flash"); }

}  // namespace Ovanta::Body
