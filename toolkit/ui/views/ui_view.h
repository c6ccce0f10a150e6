/// What a group needs of a view, and the contracts that a view may add.
#pragma once

#include "engine/scene/rect_transform.h"
#include "toolkit/tasks/complete_handler.h"
#include "toolkit/ui/views/status_code.h"

namespace BrumelToolkit::UI {

class UiGroup;

class IUiView {
 public:
  virtual ~IUiView() = default;

  virtual StatusCode Status() const = 0;
  virtual Ref<RectTransform> GetRectTransform() const = 0;
  /// The group that opened it; empty until its open step starts.
  virtual Ref<UiGroup> Owner() const = 0;
  /// Read when the view is placed. One of a lower priority tends to stay on top of later ones.
  virtual int Priority() const = 0;
  virtual std::string ToString() const = 0;

  /// For the group.
  virtual Task<> SetViewOpen(Ref<UiGroup> sender, CancellationToken ct) = 0;
  virtual Task<> SetViewClose(Ref<UiGroup> sender, CancellationToken ct) = 0;
};

/// A view that takes the argument of its `Open`, before it opens.
template <class TArg>
class IUiViewInitialization {
 public:
  virtual ~IUiViewInitialization() = default;
  virtual void Initialize(TArg arg) = 0;
};

template <class TResult = void>
class IUiViewCompleteHandler : public virtual IUiView, public Tasks::ICompleteHandler<TResult> {};

/// The usual `IUiViewCompleteHandler`, a plain flag, as a second base of a view.
template <class TResult = void>
class Completable : public IUiViewCompleteHandler<TResult> {
 public:
  bool IsDone() const final { return _isDone; }
  void SetIsDone(bool isDone) final { _isDone = isDone; }

 private:
  bool _isDone = false;
};

/// The same with a stored result.
template <class TResult>
class CompletableWith : public Completable<TResult> {
 public:
  TResult Result() const final { return _result; }

  void Complete(TResult result) {
    _result = std::move(result);
    this->SetIsDone(true);
  }

 private:
  TResult _result{};
};

}  // namespace BrumelToolkit::UI
