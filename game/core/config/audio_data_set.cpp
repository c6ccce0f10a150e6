/*
 * Describes the sound asset's fields and path to the reflection system, and looks up effects by
 * key.
 */
#include "game/core/config/audio_data_set.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "toolkit/assets/asset_path.h"

namespace Ovanta::Config {

void AudioScheme::Describe(TypeBuilder<AudioScheme>& type) {
  type.Field("key", &AudioScheme::key).Field("clip", &AudioScheme::clip);
}

void AudioDataSet::Describe(TypeBuilder<AudioDataSet>& type) {
  type.Base<Engine::Asset>()
      .Attribute(AssetManagement::AssetPathAttribute("Configs/AudioConfig"))
      .Field("bgMusic", &AudioDataSet::bgMusic)
      .Field("clips", &AudioDataSet::clips);
}

std::shared_ptr<AudioClip> AudioDataSet::FindClip(std::string_view key) const {
  // The list is searched from the front, so the first of two entries with the same key wins and
  // the other is never returned.
  const auto found = std::ranges::find(clips, key, &AudioScheme::key);
  return found != clips.end() ? found->clip : nullptr;
}

}  // namespace Ovanta::Config
