/// The behaviour of a part, which differs for the editor, for play and for mirror copies.
#pragma once

#include "game/body/attach/attach_controller.h"
#include "game/body/placement/attach_contactor.h"

namespace Ovanta::Body {

class IAttachControlHelper {
 public:
  virtual ~IAttachControlHelper() = default;

  /// The controller has its scene object by now.
  virtual void Initialize(AttachController& controller, const AttachBuildContext& context) = 0;
  virtual void Dispose() = 0;
  virtual void OnEvent(const IAttachEventArg& arg) = 0;
  virtual std::optional<Metadata::AttachMetadata> Serialize() = 0;
  /// Whether it follows the pointer, on no place of the body, and so is not yet the creature's.
  virtual bool IsInHand() const { return false; }
  /// Whether the player brings it in from the catalogue, rather than holding it taken from the
  /// body.
  virtual bool IsBroughtIn() const { return false; }
  /// Poses it, and its copy, on the body as the body is posed now, rather than late in the frame.
  virtual void PoseNow() {}
};

namespace AttachControlHelperFactory {
/// Throws `std::invalid_argument` for a kind of part that has no behaviour.
std::shared_ptr<IAttachControlHelper> Create(const AttachBuildContext& context);
}  // namespace AttachControlHelperFactory

/// Lists the part on its body, and poses it every frame, once the bones have moved.
class AttachControlHelperBase : public Trackable, public IAttachControlHelper {
 public:
  void Initialize(AttachController& part, const AttachBuildContext& context) override;
  void Dispose() override;
  void OnEvent(const IAttachEventArg& arg) final;
  std::optional<Metadata::AttachMetadata> Serialize() override { return std::nullopt; }
  void PoseNow() override;

 protected:
  virtual void OnUpdate();
  void SetContactor(std::shared_ptr<IAttachContactor> value);
  void CreateMirror();
  /// Gives the part the colour that the body has now.
  void TakeBodyColor() const;

  Ref<AttachController> controller;
  Ref<AttachEntry> entry;
  Ref<BodyController> body;
  std::shared_ptr<IAttachContactor> contactor;
  std::shared_ptr<AttachController> mirror;
  /// Ended on disposal.
  CompositeDisposable subscriptions;

 private:
  void Tick();
};

}  // namespace Ovanta::Body
