#include "toolkit/toolkit_types.h"

#include "toolkit/ui/ui_types.h"

namespace BrumelToolkit {

void RegisterToolkitTypes() { UI::RegisterUiFrameworkTypes(); }

}  // namespace BrumelToolkit
