/// Makes audio sources and clips known to templates.
#pragma once

namespace Engine {

void RegisterAudioTypes();

}  // namespace Engine
