/// Makes the creatures' components and assets known to templates.
#pragma once

namespace Ovanta::Body {

void RegisterBodyTypes();

}  // namespace Ovanta::Body
