// The sound card. It only makes voices heard: what is playing and how far it has got is kept by the engine, so that
// the app behaves the same without one.
#pragma once

#include <memory>

#include "platform/AudioMixer.h"

namespace gh {

class AudioDevice {
public:
    using VoiceId = AudioMixer::VoiceId;
    using VoiceSettings = AudioMixer::VoiceSettings;

    // Null, with a warning, when the machine has no sound.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    VoiceId Play(const AudioClip& clip, float fromSeconds, const VoiceSettings& settings) {
        return mixer_.Play(clip, fromSeconds, settings);
    }
    // Both do nothing for a voice that has ended.
    void Update(VoiceId id, const VoiceSettings& settings) { mixer_.Update(id, settings); }
    void Stop(VoiceId id) { mixer_.Stop(id); }
    // Silences and holds every voice.
    void SetPaused(bool paused) { mixer_.SetPaused(paused); }
    // As a scene goes: the effects it played are decoded again when played next.
    void LetGoOfEffects() { mixer_.LetGoOfEffects(); }

    // Bytes of decoded sound that clips and voices hold now.
    std::size_t HeldBytes() const { return mixer_.HeldBytes(); }

private:
    AudioDevice();

    AudioMixer mixer_;
};

}  // namespace gh
