/// Makes the components and wrappers of the view framework known by name.
#pragma once

namespace BrumelToolkit::UI {

void RegisterUiFrameworkTypes();

}  // namespace BrumelToolkit::UI
