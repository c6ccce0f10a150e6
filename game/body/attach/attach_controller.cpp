/*
 * Builds a part on a body and takes it apart again. Create gives the controller a free id, a
 * pooled entry parked far away and a helper that decides how the part behaves, and hands it to
 * Dispose if a step throws. From then on whatever happens to the part reaches it through OnEvent,
 * including changes of the body's mesh. Dispose undoes the links one by one, with one event before
 * the teardown and one after it.
 */
#include "game/body/attach/attach_controller.h"

#include <algorithm>

#include "game/body/attach/attach_control_helper.h"
#include "game/body/body_controller.h"
#include "game/core/names.h"
#include "toolkit/pool/asset_factory.h"

namespace Ovanta::Body {
namespace {

using EntryFactory = ObjectPool::AssetFactory<AttachEntry>;

/// Where a part waits for its first pose.
constexpr Vector3 kOutOfSight{0, 0, -10000};

// Ids start at 1, as 0 marks a part that has been disposed of. The lowest gap is filled: with 1, 2
// and 4 on the body, the new part gets 3.
int UnusedId(const AttachList& attaches) {
  int id = 1;
  while (std::ranges::count(attaches, id, &AttachController::Id) > 0) ++id;
  return id;
}

}  // namespace

MirrorAttachBuildContext::MirrorAttachBuildContext(AttachController& origin,
                                                   Ref<BodyController> body, GameMode mode)
    : AttachBuildContext(origin.AttachType(), AttachType::Mirror, std::move(body), mode),
      origin(origin) {}

std::shared_ptr<AttachController> AttachController::Create(const AttachBuildContext& context) {
  const auto controller = std::make_shared<AttachController>();
  try {
    controller->Initialize(context);
  } catch (...) {
    // Dispose copes with a part that is only half built, since it tests the helper, the body and
    // the entry before it uses them.
    controller->Dispose();
    throw;
  }
  return controller;
}

void AttachController::Initialize(const AttachBuildContext& context) {
  _gameMode = context.gameMode;
  _attachType = context.attachKey;
  _type = context.type;
  _body = context.body;
  _id = UnusedId(_body->Attaches());
  _helper = AttachControlHelperFactory::Create(context);

  _entry = EntryFactory::Spawn(Prefix::AttachTemplate(_attachType));
  Transform& transform = _entry->GetTransform();
  transform.SetParent(_body->GetTransform(), false);
  TransformInfo{kOutOfSight, kUp, Vector3(1)}.SetTo(transform);

  _meshChanges =
      _body->onMeshChanged.Subscribe({this, [this] { SendEvent(AttachEventBodyMeshChanged()); }});
  // Comes last, so that the helper finds the body, the id and the entry in place. The helper may
  // already dispose of the part in here.
  _helper->Initialize(*this, context);
}

void AttachController::Dispose() {
  // The body's list may be all that holds it.
  const auto self = shared_from_this();
  OnBeforeDispose();
  OnBeforeDispose.Clear();

  if (_helper) _helper->Dispose();
  _meshChanges = {};
  // Clearing the selection, as the pool does, can set off a walk over the body's parts.
  if (_body) std::erase(_body->attaches, self);
  // The member is emptied before the object goes back, so a second call cannot return the same
  // object to the pool twice.
  if (const Ref<AttachEntry> entry = std::exchange(_entry, {})) {
    EntryFactory::Despawn(*entry, Prefix::AttachTemplate(_attachType));
  }
  OnEvent.Clear();
  _id = 0;
  // Not before this point, because the despawn above still needs the kind to name the template.
  _attachType.clear();
  _active = false;

  OnAfterDispose();
  OnAfterDispose.Clear();
}

std::optional<Metadata::AttachMetadata> AttachController::Serialize() const {
  std::optional<Metadata::AttachMetadata> metadata = _helper->Serialize();
  // The helper does not know the id. Stored as the hash, it comes back through SetId when the body
  // is rebuilt.
  if (metadata) metadata->hash = _id;
  return metadata;
}

void AttachController::OnBodyFreezeStateChanged(bool enable) const {
  _entry->Animator().SetBool("idle", enable);
}

void AttachController::SetActive(bool active) {
  if (std::exchange(_active, active) != active && _entry) {
    _entry->GetSceneObject().SetActive(active);
  }
}

}  // namespace Ovanta::Body
