/*
 * Compares the source's playing state with that of the previous update and raises `onPlayEnd` when
 * it falls.
 */
#include "toolkit/audio/audio_event_listener.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace BrumelToolkit::Audio {

void AudioEventListener::Describe(TypeBuilder<AudioEventListener>& type) {
  type.Base<Component>()
      .Field("source", &AudioEventListener::source)
      .Field("onPlayEnd", &AudioEventListener::onPlayEnd);
}

void AudioEventListener::Reset() { source = GetComponent<AudioSource>(); }

void AudioEventListener::OnUpdate() {
  if (!source) {
    Log::Warning("AudioSource is not assignment!");
    return;
  }
  // Stores the new state and yields the old one: true then false raises the event once, and false
  // then false stays silent.
  const bool wasPlaying = std::exchange(_isPlayStart, source->IsPlaying());
  if (wasPlaying && !_isPlayStart) onPlayEnd();
}

}  // namespace BrumelToolkit::Audio
