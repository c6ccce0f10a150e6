/// Makes the localisation components known to templates.
#pragma once

namespace Engine {

void RegisterLocalizationTypes();

}  // namespace Engine
