// Written on libvorbis itself, which lets us fix the stream's serial number so that every build gives the same bytes.
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "devtools/pack/sound/Sounds.h"
#include "devtools/pack/sound/Synth.h"

namespace gh::pack {
namespace {

constexpr float kQuality = 0.2f;
constexpr int kSerialNumber = 1;
constexpr size_t kChunk = 4096;

// Samples are cut into blocks, blocks become packets, and packets are gathered into Ogg pages that
// are appended to bytes_. The constructor writes the headers, and an empty Write has to come last,
// before Bytes is read.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_encode_init_vbr(&info_, 1, kSampleRate, kQuality);
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, kSerialNumber);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment_, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // Flushing closes the page although it is not full, because Vorbis audio must begin on a
        // fresh page after the headers.
        TakePages(ogg_stream_flush);
    }
    ~Encoder() {
        // Torn down in the reverse order of the set-up, since the analysis state still refers to
        // info_.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    // No samples end the stream.
    void Write(std::span<const float> samples) {
        const auto count = static_cast<int>(samples.size());
        // The stream has a single channel, hence index 0.
        if (count > 0) std::ranges::copy(samples, vorbis_analysis_buffer(&state_, count)[0]);
        vorbis_analysis_wrote(&state_, count);
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);)
                ogg_stream_packetin(&stream_, &packet);
        }
        // Hands over pages only once they are full; after the end of the stream it also gives the
        // remainder.
        TakePages(ogg_stream_pageout);
    }

    const std::string& Bytes() const { return bytes_; }

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream_, &page) != 0;) {
            // The page points into memory owned by the stream and is valid only until the next
            // call, so its bytes are copied at once.
            bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    // state_ points to info_ and block_ to state_, so an Encoder has to stay where it was built.
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const std::vector<float>& samples) {
    Encoder encoder;
    // 10000 samples go in as 4096, 4096 and 1808.
    for (size_t start = 0; start < samples.size(); start += kChunk) {
        encoder.Write(std::span(samples).subspan(start, std::min(kChunk, samples.size() - start)));
    }
    encoder.Write({});
    return encoder.Bytes();
}

float OggLength(const std::string& ogg) {
    FILE* stream = fmemopen(const_cast<char*>(ogg.data()), ogg.size(), "rb");
    OggVorbis_File file;
    if (stream == nullptr || ov_open(stream, &file, nullptr, 0) != 0) {
        // When opening fails the file still belongs to the caller; after success ov_clear closes
        // it.
        if (stream != nullptr) std::fclose(stream);
        throw ContentError("not an Ogg Vorbis file");
    }
    const double length = ov_time_total(&file, -1);
    ov_clear(&file);
    return static_cast<float>(length);
}

}  // namespace gh::pack
