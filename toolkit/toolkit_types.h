/// Makes the toolkit's components and assets known to templates.
#pragma once

namespace BrumelToolkit {

void RegisterToolkitTypes();

}  // namespace BrumelToolkit
