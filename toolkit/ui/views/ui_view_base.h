/// The base of every page, window and toast: a component on the root of a view template. A view
/// opens once, and its group destroys it after it has closed.
#pragma once

#include "engine/scene/scene_object.h"
#include "toolkit/ui/animation/animate_behaviour.h"
#include "toolkit/ui/views/ui_view.h"

namespace BrumelToolkit::UI {

class UiViewBase : public Component, public virtual IUiView {
 public:
  static void Describe(TypeBuilder<UiViewBase>& type);

  ~UiViewBase() override { EndLife(); }

  StatusCode Status() const final { return _status; }
  Ref<RectTransform> GetRectTransform() const final { return GetComponent<RectTransform>(); }
  Ref<UiGroup> Owner() const final { return _owner; }
  int Priority() const override;
  /// The name of its object.
  std::string ToString() const override { return IsDestroyed() ? "" : Name(); }

  /// Cancelling `ct`, even after the step, cancels the view's own token.
  Task<> SetViewOpen(Ref<UiGroup> sender, CancellationToken ct) final;
  Task<> SetViewClose(Ref<UiGroup> sender, CancellationToken ct) final;

  /// Cancelled once the view has closed, or is destroyed.
  const CancellationToken& GetCancellationToken() const { return _cancellation.Token(); }
  /// Disposed once the view has closed, or is destroyed.
  virtual void DisposeOnClose(Disposable disposable);

  /// Plays the transition on all of `GetAnimationObjects` together.
  Task<> DoAnimation(std::string_view animationName, CancellationToken ct);
  /// The first animation of its own object, then that of each of `animationObjects`.
  std::vector<Ref<Animation::IUIAnimateBehaviour>> GetAnimationObjects() const;

  void OnBtnCloseClick();
  /// Does nothing in a view that is no `ICompleteHandler`.
  void OnBtnCompleteClick();
  void OnBtnCompleteAndCloseClick();

 protected:
  UiViewBase();

  virtual void OnBeforeOpen() {}
  virtual void OnAfterClose() {}
  /// These play "enter" and "exit", or without `allowCustomAnimations` wait for the next frame.
  virtual Task<> OnOpen(CancellationToken ct);
  virtual Task<> OnClose(CancellationToken ct);

  bool allowCustomAnimations = true;
  std::vector<Ref<SceneObject>> animationObjects;

 private:
  void CancelWith(const CancellationToken& ct);
  void EndOpenPeriod();
  void MarkDestroyed();

  CompositeDisposable _compositeDisposable;
  CancellationSource _cancellation;
  StatusCode _status;
  Ref<UiGroup> _owner;
};

/// For templates that need no code of their own.
class GenericView final : public UiViewBase {};

class GenericViewCompleteAble final : public UiViewBase, public Completable<> {};

}  // namespace BrumelToolkit::UI
