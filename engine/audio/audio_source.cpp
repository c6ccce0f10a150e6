/*
 * Starts and stops voices and keeps a `Playback` for each, whose end is worked out from the clip's
 * length. Whether something is playing is judged by that end time and never asked of the voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Handler("Play", &AudioSource::Play)
      .Handler("Stop", &AudioSource::Stop);
}

void AudioSource::SetVolume(float volume) {
  // A volume that is not a number fails the comparison and becomes 0.
  _volume = volume > 0 ? std::min(volume, 1.0F) : 0;
  for (const Playback& playback : _playbacks) playback.voice.SetVolume(_volume);
}

void AudioSource::Play() {
  // At most one playback is not a one-shot, because the earlier one is removed here, even when
  // `clip` is null and nothing follows.
  const auto earlier = std::ranges::find(_playbacks, false, &Playback::isOneShot);
  if (earlier != _playbacks.end()) {
    earlier->voice.Stop();
    _playbacks.erase(earlier);
  }
  Start(clip, /*isOneShot=*/false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot) {
  Start(shot, /*isOneShot=*/true);
}

void AudioSource::Stop() {
  for (const Playback& playback : _playbacks) playback.voice.Stop();
  _playbacks.clear();
}

bool AudioSource::IsPlaying() const {
  return !std::ranges::all_of(_playbacks, &Playback::HasEnded);
}

std::vector<std::string> AudioSource::PlayingClips() const {
  std::vector<std::string> names;
  for (const Playback& playback : _playbacks) {
    if (!playback.HasEnded()) names.push_back(playback.clip->Name());
  }
  return names;
}

bool AudioSource::Playback::HasEnded() const { return Time::HasReached(endTime); }

void AudioSource::Start(const std::shared_ptr<AudioClip>& sound, bool isOneShot) {
  if (!sound || !IsActiveAndEnabled()) return;
  // Ended playbacks are dropped only when another starts, so the queries test `HasEnded`
  // themselves.
  std::erase_if(_playbacks, [](const Playback& playback) { return playback.HasEnded(); });
  const bool loops = loop && !isOneShot;
  // A loop gets an infinite end time; a clip of 3 seconds started at 10 ends at 13.
  const double length = loops ? std::numeric_limits<double>::infinity() : sound->Length();
  _playbacks.push_back({sound, {*sound, _volume, loops}, Time::Seconds() + length, isOneShot});
}

}  // namespace Engine
