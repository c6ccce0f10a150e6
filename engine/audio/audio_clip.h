/// A sound or a piece of music: an Ogg Vorbis file among the assets.
#pragma once

#include <filesystem>

#include "engine/assets/asset.h"

namespace Engine {

class AudioClip final : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  /// Throws `std::runtime_error` for a file that is not Ogg Vorbis.
  explicit AudioClip(std::filesystem::path file);

  const std::filesystem::path& File() const { return _file; }
  /// In seconds.
  double Length() const { return _length; }

 private:
  std::filesystem::path _file;
  double _length = 0;
};

}  // namespace Engine
