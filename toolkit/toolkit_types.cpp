#include "toolkit/toolkit_types.h"

#include "toolkit/audio/audio_event_listener.h"
#include "toolkit/dirty_mark/dirty_mark.h"
#include "toolkit/ui/ui_types.h"

namespace BrumelToolkit {

void RegisterToolkitTypes() {
  RegisterTypes<Audio::AudioEventListener, DirtyMark::DirtyMark>();
  UI::RegisterUiFrameworkTypes();
}

}  // namespace BrumelToolkit
