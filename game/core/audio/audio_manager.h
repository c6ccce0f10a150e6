/// The scene's two channels: looping music, and sound effects by key.
#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace Ovanta {

class AudioManager final : public Component {
 public:
  static void Describe(TypeBuilder<AudioManager>& type);

  static void PlayLoop(AudioSource& source, std::shared_ptr<AudioClip> clip);

  /// Of the music and of the effects. Setting one stores it.
  float PrimaryVolume() const { return primaryChannel->Volume(); }
  void SetPrimaryVolume(float volume);
  float SecondaryVolume() const { return secondaryChannel->Volume(); }
  void SetSecondaryVolume(float volume);
  /// Applies the stored volumes.
  void SetPrefsVolume();

  void PlayBackgroundMusic();
  void StopBackgroundMusic() { StopPrimaryChanel(); }
  void StopPrimaryChanel() { primaryChannel->Stop(); }
  void StopSecondaryChanel() { secondaryChannel->Stop(); }

  /// Over whatever is playing. An unknown key plays nothing, and so does an asset of another kind
  /// at the sound set's path, which is logged as an error the first time.
  void PlayOnce(std::string_view key);

  Ref<AudioSource> primaryChannel;
  Ref<AudioSource> secondaryChannel;

 private:
  void OnStart() override { SetPrefsVolume(); }

  bool _isWrongSoundSetLogged = false;
};

}  // namespace Ovanta
