#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

#include "base/Log.h"

namespace gh {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr std::size_t kMostVoices = 64;

std::vector<float> DecodeOgg(const std::string& ogg) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), 1);
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    std::vector<float> values(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return values;
}

}  // namespace

// Decoded on a worker, because a song takes longer than a frame.
struct AudioClip::Samples {
    std::vector<float> values;  // left and right in turn
    std::atomic<bool> ready = false;
    std::future<void> decoding;  // last, so that destruction waits for the worker first
};

struct AudioDevice::Voice {
    VoiceId id = 0;
    std::shared_ptr<AudioClip::Samples> samples;
    VoiceSettings settings;
    double position = 0;  // in frames
    bool ended = false;

    void AddTo(float* frames, std::size_t count) {
        const std::vector<float>& values = samples->values;
        const std::size_t length = values.size() / kChannels;
        for (std::size_t frame = 0; frame < count; ++frame) {
            if (position >= static_cast<double>(length)) {
                ended = !settings.loop || length == 0;
                if (ended) return;
                position = std::fmod(position, static_cast<double>(length));
            }
            const auto before = static_cast<std::size_t>(position);
            const std::size_t after = (before + 1) % length;
            const auto share = static_cast<float>(position - static_cast<double>(before));
            for (std::size_t channel = 0; channel < kChannels; ++channel) {
                const float value =
                    std::lerp(values[before * kChannels + channel], values[after * kChannels + channel], share);
                frames[frame * kChannels + channel] += value * settings.volume;
            }
            position += std::max(settings.pitch, 0.0f);
        }
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, 0) == 0) {
            return std::unique_ptr<AudioDevice>(new AudioDevice);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogWarning("Playing without sound: {}", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice() {
    const auto mix = [](void* device, Uint8* stream, int bytes) {
        static_cast<AudioDevice*>(device)->Mix(reinterpret_cast<float*>(stream),
                                               static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels));
    };
    Mix_SetPostMix(mix, this);
}

AudioDevice::~AudioDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& weak : decoded_) {
        if (const auto samples = weak.lock()) samples->decoding.wait();
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip::Samples> AudioDevice::SamplesOf(const AudioClip& clip) {
    if (clip.samples_) return clip.samples_;
    clip.samples_ = std::make_shared<AudioClip::Samples>();
    clip.samples_->decoding = std::async(std::launch::async, [samples = clip.samples_.get(), ogg = clip.ogg_] {
        samples->values = DecodeOgg(ogg);
        samples->ready = true;
    });
    std::erase_if(decoded_, [](const auto& weak) { return weak.expired(); });
    decoded_.push_back(clip.samples_);
    return clip.samples_;
}

AudioDevice::VoiceId AudioDevice::Play(const AudioClip& clip, float fromSeconds, const VoiceSettings& settings) {
    Voice voice{++lastId_, SamplesOf(clip), settings, std::max(fromSeconds, 0.0f) * static_cast<double>(kRate)};
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [](const Voice& other) { return other.ended; });
    if (voices_.size() >= kMostVoices) {
        const auto oldestCue = std::ranges::find_if(voices_, [](const Voice& other) { return !other.settings.loop; });
        if (oldestCue != voices_.end()) voices_.erase(oldestCue);
    }
    voices_.push_back(std::move(voice));
    return lastId_;
}

void AudioDevice::Update(VoiceId id, const VoiceSettings& settings) {
    const std::lock_guard lock(mutex_);
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    if (voice != voices_.end()) voice->settings = settings;
}

void AudioDevice::Stop(VoiceId id) {
    const std::lock_guard lock(mutex_);
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    if (voice != voices_.end()) voice->ended = true;
}

void AudioDevice::SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

std::size_t AudioDevice::HeldBytes() const {
    std::size_t bytes = 0;
    for (const auto& weak : decoded_) {
        if (const auto samples = weak.lock(); samples && samples->ready)
            bytes += samples->values.size() * sizeof(float);
    }
    return bytes;
}

void AudioDevice::Mix(float* frames, std::size_t count) {
    const std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Voice& voice : voices_) {
        if (!voice.ended && !voice.settings.paused && voice.samples->ready) voice.AddTo(frames, count);
    }
    for (std::size_t i = 0; i < count * kChannels; ++i) frames[i] = std::clamp(frames[i], -1.0f, 1.0f);
}

}  // namespace gh
