// An audio player: one music channel and twenty sound channels, each kind with a queue for what finds none idle.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "core/audio/AudioChannel.h"

namespace gh {

class Bundle;
class Node;

// Measures a player's steps on the app's real clock, scaled like game time, so that fades keep to the clock through a
// slow frame and stand still while the game is paused. A step outside -1 to 3 s (the first one, a change of the clock,
// a return from the background) starts the measuring again and counts as 0.
class UpDataMusicTimeClass {
public:
    float Updata(double now, float timeScale);

private:
    std::optional<double> lastUpdate_;
};

class SysAudio {
public:
    static constexpr int kMusicChannels = 1;
    static constexpr int kSoundChannels = 20;

    // Adds its audio sources to `carrier`.
    explicit SysAudio(Node& carrier);

    // Silences everything, empties the queues and restores the full volume. The mute switch stays as it is.
    void SysAudioReset();

    // Replaces the bundle that clips are taken from. A missing or unreadable file is logged and gives false.
    bool LoadAssetBundle(const std::filesystem::path& file);
    void UnloadAudioBundle();
    bool HasBundle() const { return bundle_ != nullptr; }
    // From its own bundle, or else from any that is mounted; empty when there is no such clip.
    SoundClip LoadAudioClip(std::string_view name) const;

    // The step of every frame, timed by the player's own clock.
    void Update();
    void Update(float deltaTime);

    void PlayAudio(std::shared_ptr<const AudioInfo> info, int playTimes = 1);
    void StopAudio(const AudioInfo& info, bool fadeOutStop);
    // Takes the record out of its kind's queue: asked for no more, it will not play when a channel comes free.
    void DropWaiting(const AudioInfo& info);
    // Empties the kind's queue: nothing that waits there will play.
    void DropWaiting(AudioInfo::AudioType type);
    // A play asked for now starts at once, on a channel of that kind that is idle.
    bool HasIdleChannel(AudioInfo::AudioType type) const;
    // Without `canPlayAudio`, fades, repeats and queues stand still until it is allowed again.
    void AllStop(bool canPlayAudio = true, bool cleanWaitAudio = true);
    // Judged by the first channel that holds the record.
    bool IsPlaying(const AudioInfo& info) const;
    // Played on, not fading out, or in its kind's queue, waiting for a channel to be free.
    bool IsPlayingOnOrWaiting(const AudioInfo& info) const;
    // The clips of that kind that channels play now, each once, in channel order; a fading-out one with
    // `fadingOut` set.
    struct Sounding {
        std::string name;
        bool fadingOut = false;
    };
    std::vector<Sounding> SoundingNow(AudioInfo::AudioType type) const;

    // Raised by every player for every play asked of it, muted or queued ones too, so that what was played can be
    // told afterwards.
    static inline Event<const AudioInfo&> onPlay;

    void Mute(bool mute);
    bool IsMute() const { return mute_; }
    // Returns the volume as applied, from 0 to 1.
    float SetTotalVolume(float volume);

private:
    struct Waiting {
        std::shared_ptr<const AudioInfo> info;
        int playTimes;
    };

    struct Pool {
        std::vector<AudioChannel> channels;
        std::deque<Waiting> queue;
        std::optional<std::size_t> beingFreed;  // the channel that the head of the queue will get

        void Update(float deltaTime);
    };

    Pool& PoolOf(const AudioInfo& info);
    template <class Action>
    void ForEachChannel(Action action);

    Pool music_;
    Pool sounds_;
    std::shared_ptr<Bundle> bundle_;
    UpDataMusicTimeClass timer_;
    bool canPlayAudio_ = true;
    bool mute_ = false;
};

}  // namespace gh
