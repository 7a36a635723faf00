// Adds up the voices that play, for the sound card's thread. A short clip is decoded whole on a worker when it is first
// played, and heard from as soon as its first frames are; it is held as 16-bit samples in as many channels as it has
// until its scene goes (LetGoOfEffects), or longer while a voice still plays it; played after that, it is decoded
// again. A long one, a song, is decoded a little at a time as the card asks for it, on the card's own thread, so that
// it holds a few kilobytes whatever its length. The main thread never decodes, nor waits for a worker, and waits on the
// card's thread only for a copy of the voices' settings.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/AudioClip.h"

namespace gh {

class AudioMixer {
public:
    using VoiceId = std::uint64_t;

    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    // Seconds: a longer clip is decoded as it plays.
    static constexpr float kLongestHeld = 5;

    struct VoiceSettings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    VoiceId Play(const AudioClip& clip, float fromSeconds, const VoiceSettings& settings);
    // Both do nothing for a voice that has ended.
    void Update(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);
    // Silences and holds every voice.
    void SetPaused(bool paused);
    // Lets go of the short clips decoded so far, each once no voice plays it; one still decoding goes when done.
    void LetGoOfEffects();

    // On the card's thread: adds the voices to `count` frames, left and right in turn, and keeps the sum within
    // -1 to 1.
    void Mix(float* frames, std::size_t count);

    // Bytes of decoded sound that clips and voices hold now.
    std::size_t HeldBytes() const;

private:
    struct Tally;
    class Stream;
    struct Voice;
    struct Playing {
        VoiceId id = 0;
        std::shared_ptr<Voice> voice;
        VoiceSettings settings;
        bool stopped = false;
    };
    friend struct AudioClip::Samples;

    std::shared_ptr<AudioClip::Samples> SamplesOf(const AudioClip& clip);
    // Lets go of the voices that are over, once the card's thread is done with them.
    void Retire();

    std::shared_ptr<Tally> tally_;
    std::mutex mutex_;  // the card's thread copies the voices
    std::vector<Playing> voices_;
    bool paused_ = false;
    std::vector<Playing> mixing_;  // the card's thread's copy
    std::vector<std::shared_ptr<Voice>> retired_;
    VoiceId lastId_ = 0;
    std::vector<std::shared_ptr<AudioClip::Samples>> effects_;  // decoded since the last LetGoOfEffects
    std::vector<std::future<void>> decoding_;                   // waited for only as the mixer goes
};

}  // namespace gh
