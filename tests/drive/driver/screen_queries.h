/// What a player would find on the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/ui/views/ui_view_base.h"

namespace Drive {

using namespace Engine;
using View = BrumelToolkit::UI::UiViewBase;

/// From the bottom to the top.
std::vector<Ref<View>> Views();
/// Those whose class or template has that name.
std::vector<Ref<View>> ViewsNamed(std::string_view name);

/// The middle of the control that is wired to `handler`, in the topmost view that has one. Throws
/// when there is none, or something covers it.
Vector2 PointOfControl(std::string_view handler);

/// Where the active object at a path of names is seen. Throws when there is none.
Vector2 PointOfObject(std::string_view path);

/// In the order in which they are drawn.
std::vector<std::string> VisibleTexts();

}  // namespace Drive
