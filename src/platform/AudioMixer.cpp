#include "platform/AudioMixer.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace gh {
namespace {

constexpr std::size_t kMostVoices = 64;
constexpr std::size_t kStreamFrames = 4096;     // the frames a stream decodes ahead, at most
constexpr std::size_t kDecodedTogether = 4096;  // of an effect, before a voice may play them
constexpr float kFullScale = 32768;

// An Ogg Vorbis file in memory, read as 16-bit samples.
class OggReader {
public:
    explicit OggReader(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
        constexpr ov_callbacks kCallbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
        open_ = ov_open_callbacks(this, &file_, nullptr, 0, kCallbacks) == 0;
        if (open_) {
            const vorbis_info* info = ov_info(&file_, -1);
            channels_ = info->channels;
            rate_ = static_cast<double>(info->rate);
            frames_ = std::max<std::int64_t>(ov_pcm_total(&file_, -1), 0);
        }
    }
    ~OggReader() {
        if (open_) ov_clear(&file_);
    }
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    bool IsOpen() const { return open_ && channels_ > 0 && rate_ > 0; }
    int Channels() const { return channels_; }
    double Rate() const { return rate_; }
    std::int64_t Frames() const { return frames_; }

    // Up to `frames` frames, the channels of each in turn; none at the end of the file or on a fault.
    std::size_t Read(std::int16_t* into, std::size_t frames) {
        const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(channels_);
        std::size_t read = 0;
        while (read < frames) {
            int section = 0;
            const long bytes =
                ov_read(&file_, reinterpret_cast<char*>(into + read * static_cast<std::size_t>(channels_)),
                        static_cast<int>((frames - read) * frameBytes), std::endian::native == std::endian::big,
                        sizeof(std::int16_t), 1, &section);
            if (bytes == OV_HOLE) continue;  // a gap in the data, which the decoder steps over
            if (bytes <= 0) break;
            read += static_cast<std::size_t>(bytes) / frameBytes;
        }
        return read;
    }

    bool SeekTo(std::int64_t frame) { return ov_pcm_seek(&file_, frame) == 0; }

private:
    static std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* source) {
        auto& reader = *static_cast<OggReader*>(source);
        const std::size_t bytes = std::min(size * count, reader.bytes_->size() - reader.at_);
        std::memcpy(into, reader.bytes_->data() + reader.at_, bytes);
        reader.at_ += bytes;
        return size == 0 ? 0 : bytes / size;
    }
    static int SeekBytes(void* source, ogg_int64_t offset, int whence) {
        auto& reader = *static_cast<OggReader*>(source);
        const auto size = static_cast<ogg_int64_t>(reader.bytes_->size());
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader.at_)
                                                      : size;
        if (base + offset < 0 || base + offset > size) return -1;
        reader.at_ = static_cast<std::size_t>(base + offset);
        return 0;
    }
    static long TellBytes(void* source) { return static_cast<long>(static_cast<OggReader*>(source)->at_); }

    std::shared_ptr<const std::string> bytes_;
    std::size_t at_ = 0;
    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 0;
    double rate_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace

// What is decoded on the card's thread and on the workers, counted where the main thread can read it.
struct AudioMixer::Tally {
    std::atomic<std::size_t> held = 0;

    void Add(std::size_t bytes) { held += bytes; }
    void Remove(std::size_t bytes) { held -= bytes; }
};

// A short clip, decoded whole on a worker, which holds it until it is done. The frames come in a few thousand at a
// time, so that a voice starts as soon as the first of them are at hand: the worker decodes far faster than the card
// plays, and stays ahead.
struct AudioClip::Samples {
    std::vector<std::int16_t> values;  // the channels of each frame in turn; never resized once opened
    int channels = 1;
    double rate = AudioMixer::kRate;
    std::shared_ptr<AudioMixer::Tally> tally;
    std::atomic<bool> opened = false;      // the three above are set
    std::atomic<std::size_t> decoded = 0;  // frames at hand from the start
    std::atomic<bool> done = false;        // `decoded` is then all there is

    void Decode(const std::shared_ptr<const std::string>& ogg) {
        OggReader reader(ogg);
        if (reader.IsOpen()) {
            channels = reader.Channels();
            rate = reader.Rate();
            const auto frames = static_cast<std::size_t>(reader.Frames());
            const auto frameValues = static_cast<std::size_t>(channels);
            values.resize(frames * frameValues);
            opened.store(true, std::memory_order_release);
            for (std::size_t at = 0; at < frames;) {
                const std::size_t read =
                    reader.Read(values.data() + at * frameValues, std::min(kDecodedTogether, frames - at));
                if (read == 0) break;
                at += read;
                tally->Add(read * frameValues * sizeof(std::int16_t));
                decoded.store(at, std::memory_order_release);
            }
        }
        done.store(true, std::memory_order_release);
    }

    // Frames at hand, all of them once done.
    std::size_t Decoded() const { return decoded.load(std::memory_order_acquire); }
    bool IsDone() const { return done.load(std::memory_order_acquire); }

    ~Samples() { tally->Remove(decoded * static_cast<std::size_t>(channels) * sizeof(std::int16_t)); }
};

// A long clip, decoded as it plays; only the card's thread touches it. Its frames are counted from where the play
// began, on through each loop.
class AudioMixer::Stream {
public:
    Stream(std::shared_ptr<const std::string> ogg, std::shared_ptr<Tally> tally)
        : ogg_(std::move(ogg)), tally_(std::move(tally)) {}
    ~Stream() { tally_->Remove(buffer_.size() * sizeof(std::int16_t)); }

    // False when the file can't be read or, played once, ends before `seconds`.
    bool Open(double seconds, bool loop) {
        reader_ = std::make_unique<OggReader>(ogg_);
        if (!reader_->IsOpen() || reader_->Frames() == 0) return false;
        auto frame = static_cast<std::int64_t>(seconds * Rate());
        if (loop) frame %= reader_->Frames();
        if (frame >= reader_->Frames() || !reader_->SeekTo(frame)) return false;
        buffer_.resize(kStreamFrames * static_cast<std::size_t>(reader_->Channels()));
        tally_->Add(buffer_.size() * sizeof(std::int16_t));
        return true;
    }

    int Channels() const { return reader_->Channels(); }
    double Rate() const { return reader_->Rate(); }

    // Decodes on until `last` is at hand or the clip ends, keeping what comes from `keepFrom` on.
    void Reach(std::int64_t keepFrom, std::int64_t last, bool loop) {
        const auto channels = static_cast<std::size_t>(Channels());
        while (first_ + static_cast<std::int64_t>(count_) <= last && !ended_) {
            if (count_ == kStreamFrames) {
                const auto drop = static_cast<std::size_t>(std::clamp<std::int64_t>(keepFrom - first_, 0, count_));
                std::memmove(buffer_.data(), buffer_.data() + drop * channels,
                             (count_ - drop) * channels * sizeof(std::int16_t));
                first_ += static_cast<std::int64_t>(drop);
                count_ -= drop;
                if (drop == 0) return;
            }
            const std::size_t read = reader_->Read(buffer_.data() + count_ * channels, kStreamFrames - count_);
            count_ += read;
            if (read > 0) {
                readSinceStart_ = true;
            } else if (loop && readSinceStart_ && reader_->SeekTo(0)) {
                readSinceStart_ = false;
            } else {
                ended_ = true;
            }
        }
    }

    // Null for a frame that isn't at hand.
    const std::int16_t* At(std::int64_t frame) const {
        if (frame < first_ || frame >= first_ + static_cast<std::int64_t>(count_)) return nullptr;
        return buffer_.data() + static_cast<std::size_t>(frame - first_) * static_cast<std::size_t>(Channels());
    }

private:
    std::shared_ptr<const std::string> ogg_;
    std::shared_ptr<Tally> tally_;
    std::unique_ptr<OggReader> reader_;
    std::vector<std::int16_t> buffer_;
    std::int64_t first_ = 0;  // the frame at the buffer's start
    std::size_t count_ = 0;
    bool readSinceStart_ = false;  // so that a loop that gives nothing ends
    bool ended_ = false;
};

// Once made, only the card's thread touches a voice, but for `ended`.
struct AudioMixer::Voice {
    std::shared_ptr<AudioClip::Samples> samples;  // a short clip, or
    std::unique_ptr<Stream> stream;               // a long one
    float fromSeconds = 0;
    bool started = false;
    double position = 0;  // in frames of the clip, counted on through each loop
    std::atomic<bool> ended = false;

    bool CanSound() const {
        return !ended && (stream || samples->opened.load(std::memory_order_acquire) || samples->IsDone());
    }

    void AddTo(float* frames, std::size_t count, const VoiceSettings& settings) {
        if (!started && !Start(settings.loop)) {
            ended = true;
            return;
        }
        const int channels = stream ? stream->Channels() : samples->channels;
        const double step = (stream ? stream->Rate() : samples->rate) / kRate * std::max(settings.pitch, 0.0f);
        // An effect still decoding waits, unmoved, for a block whose frames are not all at hand yet.
        if (!stream && !samples->IsDone() &&
            static_cast<std::size_t>(position + static_cast<double>(count) * step) + 2 > samples->Decoded()) {
            return;
        }
        for (std::size_t frame = 0; frame < count; ++frame) {
            const auto before = static_cast<std::int64_t>(position);
            if (stream) stream->Reach(before, before + 1, settings.loop);
            const std::int16_t* now = FrameAt(before, settings.loop);
            if (now == nullptr) {
                ended = true;
                return;
            }
            const std::int16_t* next = FrameAt(before + 1, settings.loop);
            const auto share = static_cast<float>(position - static_cast<double>(before));
            for (int channel = 0; channel < kChannels; ++channel) {
                const int from = std::min(channel, channels - 1);
                const float value = std::lerp(static_cast<float>(now[from]),
                                              next == nullptr ? 0.0f : static_cast<float>(next[from]), share);
                frames[frame * kChannels + static_cast<std::size_t>(channel)] += value / kFullScale * settings.volume;
            }
            position += step;
        }
    }

private:
    bool Start(bool loop) {
        started = true;
        if (!stream) {
            position = fromSeconds * samples->rate;
            return samples->opened.load(std::memory_order_acquire);
        }
        // The stream counts from the frame that the play starts in.
        if (!stream->Open(fromSeconds, loop)) return false;
        const double from = fromSeconds * stream->Rate();
        position = from - std::floor(from);
        return true;
    }

    const std::int16_t* FrameAt(std::int64_t frame, bool loop) const {
        if (stream) return stream->At(frame);
        // While it decodes, the frames asked for are at hand already.
        const auto length = static_cast<std::int64_t>(samples->Decoded());
        if (length == 0 || (frame >= length && !loop)) return nullptr;
        return samples->values.data() + static_cast<std::size_t>(frame % length * samples->channels);
    }
};

AudioMixer::AudioMixer() : tally_(std::make_shared<Tally>()) {
    mixing_.reserve(2 * kMostVoices);
}

AudioMixer::~AudioMixer() = default;  // the futures wait for the decodes still running

std::shared_ptr<AudioClip::Samples> AudioMixer::SamplesOf(const AudioClip& clip) {
    if (auto held = clip.samples_.lock()) return held;
    auto samples = std::make_shared<AudioClip::Samples>();
    samples->tally = tally_;
    std::erase_if(decoding_, [](const std::future<void>& decode) {
        return decode.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The worker lets go of its hold as it ends, so that samples let go of meanwhile are freed there.
    decoding_.push_back(std::async(std::launch::async, [held = samples, ogg = clip.ogg_]() mutable {
        held->Decode(ogg);
        held.reset();
    }));
    effects_.push_back(samples);
    clip.samples_ = samples;
    return samples;
}

AudioMixer::VoiceId AudioMixer::Play(const AudioClip& clip, float fromSeconds, const VoiceSettings& settings) {
    Retire();
    auto voice = std::make_shared<Voice>();
    voice->fromSeconds = std::max(fromSeconds, 0.0f);
    if (clip.Length() > kLongestHeld) {
        voice->stream = std::make_unique<Stream>(clip.ogg_, tally_);
    } else {
        voice->samples = SamplesOf(clip);
    }
    {
        const std::lock_guard lock(mutex_);
        if (voices_.size() >= kMostVoices) {
            const auto oldestCue = std::ranges::find_if(
                voices_, [](const Playing& other) { return !other.stopped && !other.settings.loop; });
            if (oldestCue != voices_.end()) oldestCue->stopped = true;
        }
        voices_.push_back({++lastId_, std::move(voice), settings});
    }
    return lastId_;
}

void AudioMixer::Update(VoiceId id, const VoiceSettings& settings) {
    {
        const std::lock_guard lock(mutex_);
        const auto playing = std::ranges::find(voices_, id, &Playing::id);
        if (playing != voices_.end()) playing->settings = settings;
    }
    Retire();
}

void AudioMixer::Stop(VoiceId id) {
    {
        const std::lock_guard lock(mutex_);
        const auto playing = std::ranges::find(voices_, id, &Playing::id);
        if (playing != voices_.end()) playing->stopped = true;
    }
    Retire();
}

void AudioMixer::SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

void AudioMixer::LetGoOfEffects() {
    effects_.clear();
    Retire();
}

void AudioMixer::Retire() {
    {
        const std::lock_guard lock(mutex_);
        for (Playing& playing : voices_) {
            if (playing.stopped || playing.voice->ended) retired_.push_back(std::move(playing.voice));
        }
        std::erase_if(voices_, [](const Playing& playing) { return playing.voice == nullptr; });
    }
    // The last holder besides this one is the card's copy, which is let go at the end of each mix.
    std::erase_if(retired_, [](const std::shared_ptr<Voice>& voice) { return voice.use_count() == 1; });
}

void AudioMixer::Mix(float* frames, std::size_t count) {
    {
        const std::lock_guard lock(mutex_);
        if (paused_) return;
        mixing_ = voices_;
    }
    for (const Playing& playing : mixing_) {
        if (!playing.stopped && !playing.settings.paused && playing.voice->CanSound()) {
            playing.voice->AddTo(frames, count, playing.settings);
        }
    }
    mixing_.clear();
    for (std::size_t i = 0; i < count * kChannels; ++i) frames[i] = std::clamp(frames[i], -1.0f, 1.0f);
}

std::size_t AudioMixer::HeldBytes() const {
    return tally_->held;
}

}  // namespace gh
