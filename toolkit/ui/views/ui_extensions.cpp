/*
 * Each of these helpers works on a view by way of the group in its `Owner`.
 */
#include "toolkit/ui/views/ui_extensions.h"

#include "toolkit/extensions/engine_extensions.h"

namespace BrumelToolkit::UI {
inline namespace UIExtensions {

Ref<UiGroup> AsUiGroup(const Component& component) {
  return EngineExtensions::GetOrAddComponent<UiGroup>(component.GetSceneObject());
}

UiGroup& RequireOwner(const IUiView& view) {
  if (!view.Owner()) throw std::logic_error("The view (" + view.ToString() + ") has no group");
  return *view.Owner();
}

Task<> Close(Ref<IUiView> view) {
  // The tests come before `RequireOwner`, so that an empty reference or a closed view ends here
  // instead of throwing.
  if (view && !view->Status().IsClosed()) co_await RequireOwner(*view).Close(view);
}

Disposable GetCloseDisposeHandler(Ref<IUiView> view) {
  return Disposable([view] { Close(view).Forget(); });
}

}  // namespace UIExtensions
}  // namespace BrumelToolkit::UI
