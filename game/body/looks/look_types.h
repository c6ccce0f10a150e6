/// Makes what creatures' models are built from known to templates.
#pragma once

namespace Ovanta::Body {

void RegisterLookTypes();

}  // namespace Ovanta::Body
