/*
 * Takes a view through one opening and one closing, with `_status` telling how far it has come.
 * The group awaits `SetViewOpen` and later `SetViewClose`; both tie the caller's token to the
 * view's own and then run the hooks and the transition. The status can change during a wait, so
 * each step looks at it again afterwards. `EndOpenPeriod` releases what was held for the open
 * view, after a close or on destruction.
 */
#include "toolkit/ui/views/ui_view_base.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "toolkit/ui/views/ui_extensions.h"

namespace BrumelToolkit::UI {

using Animation::IUIAnimateBehaviour;

void UiViewBase::Describe(TypeBuilder<UiViewBase>& type) {
  type.Base<Component>()
      .Field("allowCustomAnimations", &UiViewBase::allowCustomAnimations)
      .Field("animationObjects", &UiViewBase::animationObjects)
      .Handler("OnBtnCloseClick", &UiViewBase::OnBtnCloseClick)
      .Handler("OnBtnCompleteClick", &UiViewBase::OnBtnCompleteClick)
      .Handler("OnBtnCompleteAndCloseClick", &UiViewBase::OnBtnCompleteAndCloseClick);
}

UiViewBase::UiViewBase() {
  // Not in `OnDestroy`, which a view that never woke misses, and an override could skip.
  DisposeOnDestroy(Disposable(Handler<>(this, &UiViewBase::MarkDestroyed)));
}

int UiViewBase::Priority() const { return UiGroup::DefaultPriority(); }

Task<> UiViewBase::SetViewOpen(Ref<UiGroup> sender, CancellationToken ct) {
  CancelWith(ct);
  _status = UiViewStatus::Opening;
  // Set before `OnBeforeOpen`, because a hook that closes the view goes through `RequireOwner`,
  // which throws without an owner.
  _owner = sender;
  _compositeDisposable.Add(_cancellation.AsDisposable());
  OnBeforeOpen();
  co_await OnOpen(GetCancellationToken());
  // The close may have begun meanwhile.
  if (_status.IsOpening()) _status = UiViewStatus::Opened;
}

Task<> UiViewBase::SetViewClose(Ref<UiGroup>, CancellationToken ct) {
  CancelWith(ct);
  _status = UiViewStatus::Closing;
  co_await OnClose(GetCancellationToken());
  // `MarkDestroyed` has already ended the open period by then. Throwing skips `OnAfterClose` for a
  // view that no longer exists.
  if (_status == UiViewStatus::Destroyed) throw CancelledError();
  OnAfterClose();
  EndOpenPeriod();
  if (_status.IsClosing()) _status = UiViewStatus::Closed;
}

void UiViewBase::DisposeOnClose(Disposable disposable) {
  _compositeDisposable.Add(std::move(disposable));
}

Task<> UiViewBase::OnOpen(CancellationToken ct) {
  return allowCustomAnimations ? DoAnimation(Animation::kEnter, ct) : Yield(ct);
}

Task<> UiViewBase::OnClose(CancellationToken ct) {
  return allowCustomAnimations ? DoAnimation(Animation::kExit, ct) : Yield(ct);
}

Task<> UiViewBase::DoAnimation(std::string_view animationName, CancellationToken ct) {
  std::vector<Task<>> transitions;
  for (const auto& animation : GetAnimationObjects()) {
    transitions.push_back(animation->DoAnimation(animationName, ct));
  }
  return WhenAll(std::move(transitions));
}

std::vector<Ref<IUIAnimateBehaviour>> UiViewBase::GetAnimationObjects() const {
  std::vector<Ref<IUIAnimateBehaviour>> animations;
  const auto add = [&animations](const SceneObject& object) {
    if (const auto found = object.GetComponent<IUIAnimateBehaviour>()) animations.push_back(found);
  };
  add(GetSceneObject());
  for (const Ref<SceneObject>& object : animationObjects) {
    if (!object) {
      Log::Warning("Animation objects of {} has null value.", Name());
    } else if (object != &GetSceneObject()) {
      add(*object);
    }
  }
  return animations;
}

void UiViewBase::OnBtnCloseClick() { Close(this).Forget(); }

void UiViewBase::OnBtnCompleteClick() {
  // A cast across to a sibling base, which only some subclasses have, as `GenericViewCompleteAble`
  // does through `Completable<>`.
  if (auto* handler = dynamic_cast<Tasks::ICompleteHandler<>*>(this)) handler->SetIsDone(true);
}

void UiViewBase::OnBtnCompleteAndCloseClick() {
  OnBtnCompleteClick();
  OnBtnCloseClick();
}

void UiViewBase::CancelWith(const CancellationToken& ct) {
  DisposeOnDestroy(ct.Register([source = _cancellation] { source.Cancel(); }));
}

// Runs a second time when a closed view is destroyed, so both calls must bear repeating.
void UiViewBase::EndOpenPeriod() {
  _compositeDisposable.Dispose();
  // The set holds the token only if the open step has run.
  _cancellation.Cancel();
}

void UiViewBase::MarkDestroyed() {
  // Set first, so that whatever the disposal or the cancellation wakes already finds the view
  // destroyed.
  _status = UiViewStatus::Destroyed;
  EndOpenPeriod();
}

}  // namespace BrumelToolkit::UI
