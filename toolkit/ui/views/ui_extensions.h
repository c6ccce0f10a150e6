/// Operations on a view that go through the group that opened it.
#pragma once

#include "toolkit/ui/views/ui_group.h"

namespace BrumelToolkit::UI {
inline namespace UIExtensions {

/// The group on the object of a canvas or a transform, added if it has none.
Ref<UiGroup> AsUiGroup(const Component& component);

/// Throws `std::logic_error` for a view whose open step has not started.
UiGroup& RequireOwner(const IUiView& view);

/// Does nothing for a view that is closing, closed or gone.
Task<> Close(Ref<IUiView> view);

/// A handle whose disposal starts to close the view.
Disposable GetCloseDisposeHandler(Ref<IUiView> view);

namespace Detail {
/// A view that nobody waits for any more would outlive whoever asked for it, so a cancelled wait
/// closes it.
template <class TResult>
Task<TResult> CloseWhenCancelled(Ref<IUiView> view, Task<TResult> wait) {
  try {
    co_return co_await std::move(wait);
  } catch (const CancelledError&) {
    if (view) Close(view).Forget();
    throw;
  }
}
}  // namespace Detail

/// Waits until the view is done, runs `onComplete` and closes the view. Gives the result, if it has
/// one, as it was when the view was done. A view that is gone, before or during the wait, cancels
/// it, and a cancelled wait closes the view.
template <ViewClass T>
Task<typename Tasks::ResultOf<T>::Type> WaitCompleteThenClose(Ref<T> source,
                                                              Handler<> onComplete = {},
                                                              CancellationToken ct = {}) {
  using Result = typename Tasks::ResultOf<T>::Type;
  if constexpr (std::is_void_v<Result>) {
    co_await Detail::CloseWhenCancelled<void>(source, Tasks::WaitComplete(source, ct));
    onComplete();
    co_await Close(source);
  } else {
    Result result =
        co_await Detail::CloseWhenCancelled<Result>(source, Tasks::WaitComplete(source, ct));
    onComplete();
    co_await Close(source);
    co_return result;
  }
}

template <ViewClass T>
Ref<T> AddListener(Ref<T> view, const UiCallback& callback) {
  RequireOwner(*view).AddViewListener(view, callback);
  return view;
}

template <ViewClass T>
Ref<T> OnBeforeOpen(Ref<T> view, Handler<> action) {
  return AddListener(view, UiCallback::BeforeOpen(std::move(action)));
}

template <ViewClass T>
Ref<T> OnAfterOpen(Ref<T> view, Handler<> action) {
  return AddListener(view, UiCallback::AfterOpen(std::move(action)));
}

template <ViewClass T>
Ref<T> OnBeforeClose(Ref<T> view, Handler<> action) {
  return AddListener(view, UiCallback::BeforeClose(std::move(action)));
}

template <ViewClass T>
Ref<T> OnAfterClose(Ref<T> view, Handler<> action) {
  return AddListener(view, UiCallback::AfterClose(std::move(action)));
}

}  // namespace UIExtensions
}  // namespace BrumelToolkit::UI
