/// The behaviour of a part that the player places by hand and pays for.
#pragma once

#include "game/body/attach/attach_control_helper.h"

namespace Ovanta::Body {

class DynamicBodyContactor;
struct VirtualVertex;

class EditorAttachControlHelper final : public AttachControlHelperBase {
 public:
  void Initialize(AttachController& part, const AttachBuildContext& context) override;
  std::optional<Metadata::AttachMetadata> Serialize() override;
  bool IsInHand() const override;
  bool IsBroughtIn() const override;

 private:
  void StartInHand();
  void StartOnSkin(const Metadata::AttachMetadata& metadata);
  DynamicBodyContactor& Placement() const;
  /// A part in the hand is drawn where the pointer holds it, and then left to the editor.
  void OnUpdate() override;

  void OnSelectStateChange(bool selected) const;
  void OnAttach(const VirtualVertex* vertex) const;
  void OnActive();
  void OnDetach();
  /// Shows the price leaving the budget (-1) or returning to it (1).
  void ShowPrice(int sign) const;

  bool _paidFor = false;
};

}  // namespace Ovanta::Body
