/// One part on a body: its scene object, and the behaviour that places it.
#pragma once

#include <memory>
#include <optional>

#include "game/body/attach/attach_build_context.h"
#include "game/body/attach/attach_entry.h"
#include "game/body/attach/attach_events.h"

namespace Ovanta::Body {

class IAttachControlHelper;

/// Its body owns it; a mirror copy belongs to its original.
class AttachController final : public Trackable,
                               public Util::IAttachTypeProvider,
                               public std::enable_shared_from_this<AttachController> {
 public:
  /// A new editor part starts out in the player's hand. If that has let go already, it comes back
  /// disposed.
  static std::shared_ptr<AttachController> Create(const AttachBuildContext& context);

  /// Takes it off the body, with its mirror copy.
  void Dispose();
  void SendEvent(const IAttachEventArg& arg) const { OnEvent(arg); }
  /// Nothing unless it is an editor part.
  std::optional<Metadata::AttachMetadata> Serialize() const;
  void OnBodyFreezeStateChanged(bool enable) const;

  /// Unique within its body.
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  /// Whether it is shown.
  bool Active() const { return _active; }
  void SetActive(bool active);

  std::string AttachType() const override { return _attachType; }
  Body::AttachType Type() const { return _type; }
  GamePlay::GameMode GameMode() const { return _gameMode; }
  const Ref<BodyController>& Body() const { return _body; }
  /// Empty once it is disposed.
  const Ref<AttachEntry>& Entry() const { return _entry; }
  const std::shared_ptr<IAttachControlHelper>& Helper() const { return _helper; }

  Event<const IAttachEventArg&> OnEvent;
  Event<> OnBeforeDispose;
  Event<> OnAfterDispose;

 private:
  void Initialize(const AttachBuildContext& context);

  int _id = 0;
  bool _active = true;
  std::string _attachType;
  Body::AttachType _type{};
  GamePlay::GameMode _gameMode{};
  Ref<BodyController> _body;
  Ref<AttachEntry> _entry;
  std::shared_ptr<IAttachControlHelper> _helper;
  ScopedDisposable _meshChanges;
};

}  // namespace Ovanta::Body
