// Plays one sound at a time, and any number of one-shots over it. Its clock is the engine's unscaled time, so it
// starts, loops and ends the same with no sound card. Hiding or destroying its node stops it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace gh {

class AudioSource : public Component {
public:
    SoundClip clip;  // taken by the next Play
    bool loop = false;
    bool mute = false;
    float volume = 1;
    // Apart from `volume`, which the source's player sets: its owner turns it down for a while.
    float volumeFactor = 1;
    float pitch = 1;
    bool playOnEnable = false;

    // From the start, or from where SetTime put it while it was stopped.
    void Play();
    void Play(SoundClip sound);
    void PlayOneShot(const SoundClip& sound, float volumeScale = 1);
    // Ends the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    // True while the clip or a one-shot sounds, muted or not; false while paused.
    bool IsPlaying() const;
    // Seconds into the clip.
    float GetTime() const { return main_.time; }
    void SetTime(float seconds);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        SoundClip sound;  // empty when idle
        float time = 0;
        float volumeScale = 1;
        std::uint64_t id = 0;
    };

    void Start(Voice& voice, bool loops);
    void Advance(Voice& voice, bool loops);
    void End(Voice& voice);

    Voice main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
};

}  // namespace gh
