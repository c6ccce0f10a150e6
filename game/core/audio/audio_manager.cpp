/*
 * Plays music on the primary channel and effects on the secondary one, and keeps their volumes in
 * the settings. The stored volumes are applied when the component starts, and each later change
 * goes to the channel and the settings together.
 */
#include "game/core/audio/audio_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/system/settings.h"
#include "game/core/config/audio_data_set.h"
#include "game/core/game.h"
#include "game/core/names.h"
#include "toolkit/assets/asset.h"

namespace Ovanta {

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
  type.Base<Component>()
      .Field("primaryChannel", &AudioManager::primaryChannel)
      .Field("secondaryChannel", &AudioManager::secondaryChannel);
}

// The clip and the loop flag are set before playing starts, and whatever clip the source had is
// replaced.
void AudioManager::PlayLoop(AudioSource& source, std::shared_ptr<AudioClip> clip) {
  source.SetClip(std::move(clip));
  source.SetLoop(true);
  source.Play();
}

void AudioManager::SetPrimaryVolume(float volume) {
  primaryChannel->SetVolume(volume);
  Settings::SetFloat(PrefsKey::Setting_MusicVolume, volume);
}

void AudioManager::SetSecondaryVolume(float volume) {
  secondaryChannel->SetVolume(volume);
  Settings::SetFloat(PrefsKey::Setting_SoundVolume, volume);
}

void AudioManager::SetPrefsVolume() {
  // A volume that was never stored counts as 1. Nothing is written back here.
  primaryChannel->SetVolume(Settings::GetFloat(PrefsKey::Setting_MusicVolume, 1));
  secondaryChannel->SetVolume(Settings::GetFloat(PrefsKey::Setting_SoundVolume, 1));
}

void AudioManager::PlayBackgroundMusic() {
  PlayLoop(*primaryChannel, Game::Make<Config::AudioDataSet>()->bgMusic);
}

void AudioManager::PlayOnce(std::string_view key) {
  // Loaded and not made: buttons click before the login has registered the set.
  const auto sounds = AssetManagement::Asset::Load<Config::AudioDataSet>();
  // Views play their sounds as they open and close, and a missing click must not stop a view.
  if (!sounds) {
    // `exchange` returns the old flag while setting it, so the first failure logs and later ones
    // on this manager stay silent.
    if (!std::exchange(_isWrongSoundSetLogged, true)) {
      Log::Error("The asset at {0} holds no sounds",
                 AssetManagement::Asset::GetPathByAttribute(TypeOf<Config::AudioDataSet>()));
    }
    return;
  }
  // One shots share the channel, so stopping it or changing its volume concerns all of them.
  secondaryChannel->PlayOneShot(sounds->FindClip(key));
}

}  // namespace Ovanta
