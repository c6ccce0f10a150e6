/// The music, and the sound effects by key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/prelude.h"

namespace BrumelToolkit::Serialize {
template <class TKey, class TValue, class TValueStorage>
class SerializableDictionary;
}

namespace Ovanta::Config {

// One entry of the sound list. It has a description of its own, without a base, because it is a
// plain value inside the asset and not an asset itself.
struct AudioScheme {
  static void Describe(TypeBuilder<AudioScheme>& type);

  // Must match the requested key exactly, upper and lower case included.
  std::string key;
  std::shared_ptr<AudioClip> clip;
};

using SerializableDictionaryStringToAudioClip =
    Serialize::SerializableDictionary<std::string, std::shared_ptr<AudioClip>,
                                      std::shared_ptr<AudioClip>>;

class AudioDataSet final : public Engine::Asset {
 public:
  static void Describe(TypeBuilder<AudioDataSet>& type);

  /// Null for an unknown key.
  std::shared_ptr<AudioClip> FindClip(std::string_view key) const;

  // Kept apart from the keyed clips, so `FindClip` does not find it.
  std::shared_ptr<AudioClip> bgMusic;
  // The order matters only among entries with equal keys.
  std::vector<AudioScheme> clips;
};

}  // namespace Ovanta::Config
