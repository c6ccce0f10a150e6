/*
 * Compresses a track into Ogg Vorbis bytes held in memory. The constructor of Encoder puts out the
 * header packets, then EncodeOgg feeds the samples through Write block by block and closes with an
 * empty one. Samples become analysis blocks, then packets, then pages, which WritePages appends to
 * the result. The fixed serial number helps to keep the output repeatable.
 */
#include "tools/synthesiser/ogg_encoder.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace Synthesiser {
namespace {

class Encoder {
 public:
  Encoder() {
    constexpr float kQuality = 0.4F;
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, 2, kSampleRate, kQuality) != 0) {
      throw std::runtime_error("The encoder refuses this format");
    }
    vorbis_analysis_init(&_analysis, &_info);
    vorbis_block_init(&_analysis, &_block);
    ogg_stream_init(&_stream, /*serialno=*/1);

    vorbis_comment noComments{};
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&_analysis, &noComments, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    // The sound has to begin on a page of its own.
    WritePages(&ogg_stream_flush);
  }
  // The library states point at one another and own memory, so a copy would refer to the
  // original's and free it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    // Cleared in reverse order of setup, since the block refers to the analysis and the analysis
    // to the info.
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_analysis);
    vorbis_info_clear(&_info);
  }

  /// A `count` of 0 ends the stream.
  void Write(const Track& track, int first, int count) {
    float** buffers = vorbis_analysis_buffer(&_analysis, count);
    for (const int side : {0, 1}) {
      std::copy_n(track.Channels()[side].begin() + first, count, buffers[side]);
    }
    vorbis_analysis_wrote(&_analysis, count);
    // The analysis holds samples back until it has enough for a block, so one write may give no
    // packet or several.
    while (vorbis_analysis_blockout(&_analysis, &_block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&_block, &packet);
      ogg_stream_packetin(&_stream, &packet);
      // Puts out only pages that are full enough, until the packet that ends the stream forces out
      // the rest.
      WritePages(&ogg_stream_pageout);
    }
  }

  const std::string& Bytes() const { return _bytes; }

 private:
  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&_stream, &page) != 0;) {
      _bytes.append(page.header, page.header + page.header_len);
      _bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info _info;
  vorbis_dsp_state _analysis;
  vorbis_block _block;
  ogg_stream_state _stream;
  std::string _bytes;
};

}  // namespace

std::string EncodeOgg(const Track& track) {
  constexpr int kBlock = 4096;
  const int size = static_cast<int>(track.Channels()[0].size());
  Encoder encoder;
  // A track of 0.2 seconds has 8820 samples, which go in as 4096, 4096 and 628.
  for (int first = 0; first < size; first += kBlock) {
    encoder.Write(track, first, std::min(kBlock, size - first));
  }
  encoder.Write(track, size, 0);
  return encoder.Bytes();
}

}  // namespace Synthesiser
