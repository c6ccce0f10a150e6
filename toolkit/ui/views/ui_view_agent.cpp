/*
 * Stands in as the view of a plain object, keeping only its status, its rect transform and its
 * group.
 */
#include "toolkit/ui/views/ui_view_agent.h"

#include "toolkit/ui/views/ui_group.h"

namespace BrumelToolkit::UI {

void UiViewAgent::Init(const SceneObject& source) {
  _rectTransform = source.GetComponent<RectTransform>();
}

int UiViewAgent::Priority() const { return UiGroup::DefaultPriority(); }

std::string UiViewAgent::ToString() const {
  return "[Agent] " + (_rectTransform ? _rectTransform->GetSceneObject().ToString() : "");
}

Task<> UiViewAgent::SetViewOpen(Ref<UiGroup> sender, CancellationToken ct) {
  // Set before the wait, so a caller sees the new status as soon as the call returns.
  _status = UiViewStatus::Opened;
  _owner = std::move(sender);
  return Yield(std::move(ct));
}

Task<> UiViewAgent::SetViewClose(Ref<UiGroup>, CancellationToken ct) {
  _status = UiViewStatus::Closed;
  return Yield(std::move(ct));
}

void UiViewAgent::OnCollect() {
  // Cleared so that a pooled agent keeps no link to its last object or group.
  _rectTransform = nullptr;
  _owner = nullptr;
}

}  // namespace BrumelToolkit::UI
