/// How groups get their views and get rid of them. Both functions can be replaced.
#pragma once

#include "toolkit/ui/views/ui_view.h"

namespace BrumelToolkit::UI::UiLoader {

/// Owns an agent, and keeps the memory of a view component.
using ViewPtr = std::shared_ptr<IUiView>;
using UiLoadMethod = std::function<Task<ViewPtr>(std::string path, CancellationToken ct)>;
using UiDestroyMethod = std::function<void(const ViewPtr& view)>;

UiLoadMethod& LoadFunction();
UiDestroyMethod& DestroyMethod();
void SetDefaultLoader();
void SetDefaultDestroy();

Task<ViewPtr> Load(std::string path, CancellationToken ct);
void Destroy(const ViewPtr& view);

/// Copies the template. One whose root has no view component gets a `UiViewAgent`.
Task<ViewPtr> DefaultLoader(std::string path, CancellationToken ct);
/// Destroys the view's object at the end of the frame, and returns an agent to its pool.
void DefaultDestroy(const ViewPtr& view);

}  // namespace BrumelToolkit::UI::UiLoader
