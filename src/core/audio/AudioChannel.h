// One audio source that plays a clip a given number of times, with linear fades.
#pragma once

#include <memory>

#include "base/Object.h"
#include "engine/Assets.h"

namespace gh {

class AudioSource;

// How one song or sound is played. The same record serves every play, so what is set on it stays. Times in seconds.
struct AudioInfo {
    enum class AudioType { music, sound };

    AudioType audioType = AudioType::music;
    SoundClip clip;
    bool loop = false;
    bool isWaitToEnd = false;
    float waitToEndTime = 0;
    bool isFadeIn = false;
    float fadeInToMaxTime = 0;
    bool isFadeOut = false;
    float fadeOutToMinTime = 0;
    float offsetVolume = 0;  // full volume is 1 plus this
    float startPlayTime = 0;
};

class AudioChannel {
public:
    enum class ChannelState { Idle, FadingIn, Playing, FadingOut };

    explicit AudioChannel(Ref<AudioSource> source) : source_(source) {}

    ChannelState State() const { return state_; }
    bool IsIdle() const { return state_ == ChannelState::Idle; }
    // Whether this is the record it plays or played last.
    bool Holds(const AudioInfo& info) const { return info_.get() == &info; }
    // That record; null before the first.
    const AudioInfo* Info() const { return info_.get(); }
    float CurVolume() const { return volume_; }

    void SetAudio(std::shared_ptr<const AudioInfo> info, int playTimes);
    // Ends this play; the next begins if any are left.
    void Stop();
    void StopAllPlays();
    // Ends all plays and lets go of the record and its clip, whose sound can then go with its bundle.
    void Clear();
    // Fades this play out, or ends all at once if the record has no fade-out.
    void ForceFadeOut();
    void Update(float deltaTime);

    void SetTotalVolume(float volume);
    void Mute(bool mute);

private:
    void BeginPlay();
    void SetVolume(float volume);
    void FadeIn();
    void FadeOut(float deltaTime);

    Ref<AudioSource> source_;
    std::shared_ptr<const AudioInfo> info_;
    ChannelState state_ = ChannelState::Idle;
    int playsLeft_ = 0;  // the current one included
    float volume_ = 1;
    float totalVolume_ = 1;
    float playedFor_ = 0;
    float fadedOutFor_ = 0;
};

}  // namespace gh
