/// Makes the components of the body editor and of its panel known to templates.
#pragma once

namespace Ovanta::UI::BiologyEdit {

void RegisterEditorTypes();

}  // namespace Ovanta::UI::BiologyEdit
