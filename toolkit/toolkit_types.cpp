#include "toolkit/toolkit_types.h"

namespace BrumelToolkit {

void RegisterToolkitTypes() {}

}  // namespace BrumelToolkit
