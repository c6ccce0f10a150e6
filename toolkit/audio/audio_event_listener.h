/// Raises an event when an audio source stops playing. It looks once a frame, so it misses a sound
/// that starts and ends between two.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::Audio {

class AudioEventListener final : public Component {
 public:
  static void Describe(TypeBuilder<AudioEventListener>& type);

  /// Watches the source on its own object.
  void Reset();

  Ref<AudioSource> source;
  Event<> onPlayEnd;

 private:
  void OnUpdate() override;

  bool _isPlayStart = false;
};

}  // namespace BrumelToolkit::Audio
