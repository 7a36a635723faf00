// The sound card. It only makes voices heard: what is playing and how far it has got is kept by the engine, so that
// the app behaves the same without one.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/AudioClip.h"

namespace gh {

class AudioDevice {
public:
    using VoiceId = std::uint64_t;

    struct VoiceSettings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    // Null, with a warning, when the machine has no sound.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    VoiceId Play(const AudioClip& clip, float fromSeconds, const VoiceSettings& settings);
    // Both do nothing for a voice that has ended.
    void Update(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);
    // Silences and holds every voice.
    void SetPaused(bool paused);

    // Bytes of decoded sound that clips hold now.
    std::size_t HeldBytes() const;

private:
    struct Voice;

    AudioDevice();
    std::shared_ptr<AudioClip::Samples> SamplesOf(const AudioClip& clip);
    void Mix(float* frames, std::size_t count);

    std::mutex mutex_;  // the card's thread reads the voices
    std::vector<Voice> voices_;
    VoiceId lastId_ = 0;
    bool paused_ = false;
    std::vector<std::weak_ptr<AudioClip::Samples>> decoded_;
};

}  // namespace gh
