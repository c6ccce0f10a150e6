/// The buttons of the editor's parts, and the icon that is dragged out of one.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Ovanta::UI::BiologyEdit {

class EditorPanel;

/// A press starts a drag, or tells the player why the part cannot be had.
class UiAttachItemView final : public Component,
                               public IPointerHoverHandler,
                               public IPointerDownHandler {
 public:
  static void Describe(TypeBuilder<UiAttachItemView>& type);

  /// Throws `std::out_of_range` when the mode's table lacks its part.
  void Init(Ref<EditorPanel> panel);
  /// Greys a part that is locked or of no use in this mode, and dims one that is too dear. The
  /// price follows the icon.
  void RefreshUi();
  void SetLocked(bool isLock) { icon->material = isLock ? lockedColorMat : nullptr; }

 private:
  void OnPointerEnter(const PointerEvent&) override { SetSelected(true); }
  void OnPointerExit(const PointerEvent&) override { SetSelected(false); }
  void OnPointerDown(const PointerEvent& event) override;

  bool IsLocked() const;
  /// The grazing mouth would find nothing to eat in a battle.
  bool IsUseless() const;
  bool IsAffordable() const;
  void SetSelected(bool selected) const;
  void StartDrag() const;

  /// The part's name; empty for an empty slot.
  std::string attach;
  Ref<Image> icon;
  Ref<Text> priceLabel;
  std::shared_ptr<Material> lockedColorMat;

  Ref<EditorPanel> _panel;
  Ref<Animator> _animator;
  int _price = 0;
  int _unlockDna = 0;
  Color _priceColor;
};

/// Follows the pointer until it is let go, or leaves the catalogue and becomes a part.
class UiAttachItemFollowingView final : public Component {
 public:
  static void Describe(TypeBuilder<UiAttachItemFollowingView>& type);

  void Init(Ref<EditorPanel> panel);
  void FollowMouse();
  bool IsOutOfUi() const;

  Ref<Image> icon;
  std::string attachName;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Canvas> _canvas;
  float _edge = 0;
  Ref<EditorPanel> _panel;
};

}  // namespace Ovanta::UI::BiologyEdit
