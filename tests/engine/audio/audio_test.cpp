/*
 * Checks audio sources both by their own account of what plays and by what a device puts out, and
 * measures the shipped sounds. For the output, Record points SDL at a disk driver that writes raw
 * samples to a file, and Listen waits for that file to grow and reads the new part. Decode turns a
 * clip into the same form, so Peak and Loudness serve for both. Record has to come before Listen,
 * and before the sources whose sound is to be heard.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include <vorbis/vorbisfile.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/system/files.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Left and right in turn, from -1 to 1.
using Samples = std::vector<double>;

// Two channels of 44,100 make 88,200 values a second, so an index into Samples counts values and
// not frames.
constexpr std::size_t kSamplesPerSecond = 2 * 44'100;

Samples FromPcm(std::string_view bytes) {
  Samples samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::int16_t value = 0;
    // Copied rather than cast, as the bytes need not be aligned for a 16-bit value. Dividing by
    // 32768 takes -32768 to exactly -1 and 32767 to just under 1.
    std::memcpy(&value, &bytes[2 * i], 2);
    samples[i] = value / 32768.0;
  }
  return samples;
}

std::shared_ptr<AudioClip> Clip(const std::string& name) {
  return Resources::Load<AudioClip>("Sound/" + name);
}

Samples Decode(const AudioClip& clip) {
  OggVorbis_File stream;
  if (ov_fopen(clip.File().c_str(), &stream) != 0) throw std::runtime_error("Cannot decode");
  std::string bytes;
  char block[4096];
  // Asks for little-endian, 16-bit, signed values. One call may return less than a full block, so
  // the loop goes on until nothing more comes.
  for (long count; (count = ov_read(&stream, block, sizeof block, 0, 2, 1, nullptr)) > 0;) {
    bytes.append(block, count);
  }
  ov_clear(&stream);
  return FromPcm(bytes);
}

double Peak(std::span<const double> samples) {
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// Of the loudest tenth of a second, in decibels.
double Loudness(const Samples& samples) {
  constexpr std::size_t kWindow = kSamplesPerSecond / 10;
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A running sum: the newest value enters and the one a window back leaves, so one pass covers
    // every position. A steady 0.1 sums to 88.2 over 8,820 values, a mean of 0.01, which is -20
    // decibels. Samples shorter than the window are still divided by its full length, and silence
    // gives minus infinity.
    energy += std::pow(samples[i], 2) - (i >= kWindow ? std::pow(samples[i - kWindow], 2) : 0);
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / kWindow);
}

class AudioTest : public Testing::EngineTest {
 protected:
  ~AudioTest() override {
    runtime.reset();
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // disk driver.
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) unsetenv(name);
  }

  Ref<AudioSource> NewSource() {
    return Spawn(R"({"AudioSource": {"clip": "Sound/btn_click"}})")->GetComponent<AudioSource>();
  }

  /// Opens a device that writes to a file.
  void Record() {
    // SDL takes its driver and the target file from the environment when audio starts, so both are
    // set before Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
    AudioOutput::Open();
  }

  /// What the device puts out over the next `seconds`, once it has emptied its buffers.
  Samples Listen(double seconds) {
    constexpr std::size_t kBuffered = 4 * 4096;
    // Skips 16,384 bytes that may have been mixed before the call, about 0.09 seconds of sound.
    const std::size_t from = file_size(_recording) + kBuffered;
    // Each value is two bytes: 0.25 seconds are 22,050 values, or 44,100 bytes.
    const auto count = static_cast<std::size_t>(seconds * kSamplesPerSecond) * 2;
    while (file_size(_recording) < from + count) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return FromPcm(ReadFile(_recording).substr(from, count));
  }

 private:
  std::filesystem::path _recording = assets.Path() / "recording.raw";
};

TEST_F(AudioTest, OneShotsOverlapALoopAndEndByThemselves) {
  const auto source = NewSource();
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(Clip("attack"));
  source->PlayOneShot(Clip("animal_die"));
  source->PlayOneShot(nullptr);
  // Playing again restarts the loop instead of doubling it: btn_click is listed once, now behind
  // the one-shots. The null clip before it adds nothing.
  source->Play();
  EXPECT_THAT(source->PlayingClips(), ElementsAre("attack", "animal_die", "btn_click"));
  StepSeconds(1);
  EXPECT_THAT(source->PlayingClips(), ElementsAre("animal_die", "btn_click"));

  source->SetLoop(false);
  source->Play();
  StepSeconds(1);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  // Disabling silences the source, and a one-shot asked of it afterwards does not start.
  source->SetEnabled(false);
  source->PlayOneShot(Clip("attack"));
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheDeviceFollowsVolumeAndDestruction) {
  Record();
  const auto finished = NewSource();
  finished->Play();
  Listen(0.3);

  const auto source = NewSource();
  source->SetLoop(true);
  source->Play();
  // The loop has taken over the channel of the click, whose source has no more say in it.
  finished->SetVolume(0);
  finished->Stop();
  // The peak of the decoded clip is the measure for full volume, so half the volume must give half
  // of it.
  const double full = Peak(Decode(*source->Clip()));
  EXPECT_NEAR(Peak(Listen(0.25)), full, 0.01);
  source->SetVolume(0.5F);
  EXPECT_NEAR(Peak(Listen(0.25)), full / 2, 0.01);
  DestroyImmediate(source);
  EXPECT_EQ(Peak(Listen(0.25)), 0);
}

TEST_F(AudioTest, WithoutADeviceThereIsOneWarningAndSourcesStillWork) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  // Names a device that does not exist, so that opening fails. The fixture does not clear this
  // variable, so the test does so itself.
  setenv("AUDIODEV", "none-such", 1);
  testing::internal::CaptureStderr();
  AudioOutput::Open();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  unsetenv("AUDIODEV");
  const auto source = NewSource();
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // Just one warning, although both Open and Play have run into the missing device.
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("no audio device")));
}

TEST_F(AudioTest, DecodedClipsKeepToTheirBoundButNeverLetOneThatPlaysGo) {
  Record();
  const std::string tune = ReadFile(Clip("music")->File());
  const auto playing = Spawn(R"({"AudioSource": {"clip": "Sound/music", "loop": true}})")
                           ->GetComponent<AudioSource>();
  playing->Play();
  const std::size_t oneTune = AudioOutput::DecodedBytes();
  // With more than a third of the bound for each tune, three no longer fit, so the copies force
  // others out.
  ASSERT_GT(oneTune, AudioOutput::kMostDecodedBytes / 3);
  for (int copy = 0; copy < 4; ++copy) {
    const std::string name = "tune" + std::to_string(copy);
    AddAsset("Sound/" + name + ".ogg", tune);
    Clip(name);
    // The one that plays and the one just decoded, when they do not fit together.
    EXPECT_LE(AudioOutput::DecodedBytes(), std::max(AudioOutput::kMostDecodedBytes, 2 * oneTune));
  }
  EXPECT_GT(Peak(Listen(0.3)), 0.01);

  // Once it has stopped, it goes too, and it decodes again when it is played.
  playing->Stop();
  AddAsset("Sound/tune4.ogg", tune);
  Clip("tune4");
  EXPECT_LE(AudioOutput::DecodedBytes(), AudioOutput::kMostDecodedBytes);
  playing->Play();
  EXPECT_GT(Peak(Listen(0.3)), 0.01);
}

TEST_F(AudioTest, ADamagedClipNamesItsFile) {
  // Begins as an Ogg page does, but nothing that could be decoded follows.
  AddAsset("Sound/broken.ogg", "OggS and no more");
  EXPECT_THAT([] { Clip("broken"); }, testing::ThrowsMessage<AssetError>(HasSubstr("broken.ogg")));
}

TEST_F(AudioTest, ShippedSoundsLeaveHeadroomAndAreAboutEquallyLoud) {
  const auto paths = Resources::List("Sound");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Samples samples = Decode(*Resources::Load<AudioClip>(path));
    // Two sounds that each stay below half can peak together without clipping.
    EXPECT_LT(Peak(samples), 0.5);
    EXPECT_NEAR(Loudness(samples), -22, 2.5);
    if (path == "Sound/music") continue;
    // The last 50 frames have to be near silence, or the sound would end in a click. The music is
    // passed over because it loops.
    EXPECT_LT(Peak(std::span(samples).last(100)), 0.002);
  }
}

TEST_F(AudioTest, TheMusicLoopsWithoutASeam) {
  EXPECT_GE(Clip("music")->Length(), 30);
  Samples samples = Decode(*Clip("music"));
  const auto middle = static_cast<std::ptrdiff_t>(kSamplesPerSecond);
  // Brings the last second to the front, so the end of the tune meets its beginning at index
  // 88,200.
  std::rotate(samples.begin(), samples.end() - middle, samples.end());

  // With the seam one second in, the step across it is no larger than others around it.
  const auto step = [&](std::size_t i) { return std::abs(samples[i] - samples[i - 2]); };
  double usual = 0;
  for (std::size_t i = middle - 4000; i < middle - 100U; ++i) usual = std::max(usual, step(i));
  EXPECT_LE(std::max(step(middle), step(middle + 1)), usual);
  const auto loudnessAt = [&](std::ptrdiff_t from) {
    // The slice is exactly one loudness window long, so it is measured as a whole.
    return Loudness({samples.begin() + from, samples.begin() + from + middle / 10});
  };
  EXPECT_NEAR(loudnessAt(middle - middle / 10), loudnessAt(middle), 3);
}

}  // namespace
}  // namespace Engine
