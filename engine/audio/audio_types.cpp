/*
 * One call registers the clip type and the source type.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"

namespace Engine {

void RegisterAudioTypes() { RegisterTypes<AudioClip, AudioSource>(); }

}  // namespace Engine
