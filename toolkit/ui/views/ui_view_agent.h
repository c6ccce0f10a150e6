/// The view of a template that has no view component: pooled, and without transitions.
#pragma once

#include "toolkit/pool/pool_events.h"
#include "toolkit/ui/views/ui_view.h"

namespace BrumelToolkit::UI {

class UiViewAgent final : public Trackable, public IUiView, public ObjectPool::IPoolCollectEvent {
 public:
  void Init(const SceneObject& source);

  StatusCode Status() const override { return _status; }
  Ref<RectTransform> GetRectTransform() const override { return _rectTransform; }
  Ref<UiGroup> Owner() const override { return _owner; }
  int Priority() const override;
  std::string ToString() const override;

  /// Each sets the final status at once, and then waits for the next frame.
  Task<> SetViewOpen(Ref<UiGroup> sender, CancellationToken ct) override;
  Task<> SetViewClose(Ref<UiGroup> sender, CancellationToken ct) override;

  void OnCollect() override;

 private:
  StatusCode _status;
  Ref<RectTransform> _rectTransform;
  Ref<UiGroup> _owner;
};

}  // namespace BrumelToolkit::UI
