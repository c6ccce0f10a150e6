/*
 * Registers the importer for Ogg files and measures a clip's length when it is made. The clip
 * keeps only path and length; the importer has `AudioOutput` decode the sound.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include <vorbis/vorbisfile.h>

#include "engine/audio/audio_output.h"

namespace Engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Base<Asset>().Attribute(
      Importer({".ogg"}, [](const std::filesystem::path& file, const std::string&) {
        auto clip = std::make_shared<AudioClip>(file);
        AudioOutput::Prepare(*clip);
        return clip;
      }));
}

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
  OggVorbis_File stream;
  if (ov_fopen(_file.c_str(), &stream) != 0) throw std::runtime_error("not an Ogg Vorbis sound");
  // The -1 asks for the whole file.
  _length = ov_time_total(&stream, -1);
  ov_clear(&stream);
}

}  // namespace Engine
