/// Plays its own clip, once or in a loop, and any number of one-shots on top of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace Engine {

/// What is playing is reckoned in frame time, so it is the same with a device and without. A source
/// that is switched off stops, and starts nothing.
class AudioSource final : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  /// The clip and the looping apply from the next `Play` on.
  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }

  float Volume() const { return _volume; }
  /// Held to 0..1. It also applies to what is already playing.
  void SetVolume(float volume);

  /// Starts its clip from the beginning.
  void Play();
  /// A null clip plays nothing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& shot);
  /// Stops the clip and the one-shots.
  void Stop();

  bool IsPlaying() const;
  /// The names of the clips that are playing, oldest first.
  std::vector<std::string> PlayingClips() const;

 private:
  struct Playback {
    bool HasEnded() const;

    std::shared_ptr<AudioClip> clip;
    AudioOutput::Voice voice;
    double endTime = 0;
    bool isOneShot = false;
  };

  void OnDisable() override { Stop(); }
  void Start(const std::shared_ptr<AudioClip>& sound, bool isOneShot);

  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float _volume = 1;
  std::vector<Playback> _playbacks;
};

}  // namespace Engine
