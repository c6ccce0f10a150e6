#include "engine/audio/audio_output.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/disposable.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Engine::AudioOutput {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA writes a screenful to the terminal, where one warning says it all.
Disposable MuteAlsa() {
  void* library = SDL_LoadObject("libasound.so.2");
  if (library == nullptr) return {};
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  const auto setHandler =
      reinterpret_cast<SetHandler>(SDL_LoadFunction(library, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(IgnoreAlsaError);
  return Disposable([library, setHandler] {
    if (setHandler != nullptr) setHandler(nullptr);
    SDL_UnloadObject(library);
  });
}

class Mixer {
 public:
  ~Mixer() {
    if (!_isOpen) return;
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Open() {
    if (_isOpen) return;
    const ScopedDisposable muted = MuteAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _isOpen = hasDriver && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (_isOpen) {
      Mix_AllocateChannels(kChannels);
      return;
    }
    Log::Warning("There is no audio device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Null without a device, and for a damaged file.
  Mix_Chunk* Decode(const AudioClip& clip) {
    if (!_isOpen) return nullptr;
    const auto [entry, isNew] = _decoded.try_emplace(clip.File());
    Decoded& decoded = entry->second;
    decoded.lastUse = ++_uses;
    if (isNew) {
      decoded.chunk.reset(Mix_LoadWAV(clip.File().c_str()));
      if (!decoded.chunk) Log::Error("Cannot decode {}: {}", clip.File().string(), SDL_GetError());
      _bytes += decoded.Bytes();
      Trim();
    }
    return decoded.chunk.get();
  }

  std::size_t Bytes() const { return _bytes; }

  /// How often each channel has been handed out, which tells a voice whether it still has it.
  std::array<std::uint64_t, kChannels> turns{};

 private:
  struct Decoded {
    std::size_t Bytes() const { return chunk ? chunk->alen : 0; }

    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
    std::uint64_t lastUse = 0;
  };

  static bool IsPlaying(const Mix_Chunk* chunk) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
  }

  /// Lets the least recently used clips go until the rest fit, but never one that is playing or
  /// the one just decoded.
  void Trim() {
    while (_bytes > kMostDecodedBytes) {
      auto oldest = _decoded.end();
      for (auto entry = _decoded.begin(); entry != _decoded.end(); ++entry) {
        const Decoded& decoded = entry->second;
        if (decoded.lastUse == _uses || IsPlaying(decoded.chunk.get())) continue;
        if (oldest == _decoded.end() || decoded.lastUse < oldest->second.lastUse) oldest = entry;
      }
      if (oldest == _decoded.end()) return;
      _bytes -= oldest->second.Bytes();
      _decoded.erase(oldest);
    }
  }

  bool _isOpen = false;
  std::map<std::filesystem::path, Decoded> _decoded;
  std::size_t _bytes = 0;
  std::uint64_t _uses = 0;
};

}  // namespace

void Open() { Service<Mixer>().Open(); }

void Prepare(const AudioClip& clip) { Service<Mixer>().Decode(clip); }

std::size_t DecodedBytes() { return Service<Mixer>().Bytes(); }

Voice::Voice(const AudioClip& clip, float volume, bool loop) {
  Mixer& mixer = Service<Mixer>();
  Mix_Chunk* chunk = mixer.Decode(clip);
  if (chunk == nullptr) return;
  // With every channel busy, one more sound would not be missed.
  _channel = Mix_GroupAvailable(-1);
  if (_channel < 0) return;
  _turn = ++mixer.turns[_channel];
  // The volume comes first, or a muted sound could start with a click.
  SetVolume(volume);
  Mix_PlayChannel(_channel, chunk, loop ? -1 : 0);
}

void Voice::SetVolume(float volume) const {
  if (OwnsChannel()) Mix_Volume(_channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Voice::Stop() const {
  if (OwnsChannel()) Mix_HaltChannel(_channel);
}

bool Voice::OwnsChannel() const {
  return _channel >= 0 && Service<Mixer>().turns[_channel] == _turn;
}

}  // namespace Engine::AudioOutput
