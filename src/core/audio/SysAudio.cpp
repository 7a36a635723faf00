/*
 * Shares a fixed set of channels out among the plays asked for. PlayAudio puts a record on the
 * first idle channel of its kind or else at the back of that kind's queue; the update of each
 * frame moves the channels on and serves the queue. For the head of a queue it picks one channel,
 * asks it once to fade out and remembers it in `beingFreed` until it is idle, so code that empties
 * a queue must reset that choice too. Stops and queries for a record go by its address.
 */
#include "core/audio/SysAudio.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Math.h"
#include "engine/AudioSource.h"
#include "engine/Bundle.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace gh {

// Channel 0 takes the music and 1 to 20 the sounds. The music source must stay the first on the
// carrier, since GameMusicSource in the helper relies on that order.
SysAudio::SysAudio(Node& carrier) {
    for (int channel = 0; channel < kMusicChannels + kSoundChannels; ++channel) {
        (channel < kMusicChannels ? music_ : sounds_).channels.emplace_back(carrier.Add<AudioSource>());
    }
}

SysAudio::Pool& SysAudio::PoolOf(const AudioInfo& info) {
    return info.audioType == AudioInfo::AudioType::music ? music_ : sounds_;
}

template <class Action>
void SysAudio::ForEachChannel(Action action) {
    std::ranges::for_each(music_.channels, action);
    std::ranges::for_each(sounds_.channels, action);
}

// The limits apply to the scaled step: 2 s at scale 2 makes 4 and counts as 0. The reading is
// stored even then, so a gap is not made up later.
float UpDataMusicTimeClass::Updata(double now, float timeScale) {
    constexpr double kEarliest = -1;
    constexpr double kLatest = 3;

    const double elapsed = lastUpdate_ ? (now - *lastUpdate_) * timeScale : kLatest + 1;
    lastUpdate_ = now;
    return elapsed < kEarliest || elapsed > kLatest ? 0 : static_cast<float>(elapsed);
}

void SysAudio::SysAudioReset() {
    AllStop();
    SetTotalVolume(1);
    timer_ = {};
}

bool SysAudio::LoadAssetBundle(const std::filesystem::path& file) {
    // Dropped first, so that a failed load leaves no bundle rather than the old one.
    bundle_.reset();
    if (std::error_code error; !std::filesystem::exists(file, error)) {
        LogWarning("LoadAssetBundleError:FilePathMissingFile {}", file.filename().string());
        return false;
    }
    try {
        bundle_ = Bundle::FromFile(file);
    } catch (const BundleError& error) {
        LogWarning("LoadAssetBundleError:{}", error.what());
    }
    return HasBundle();
}

void SysAudio::UnloadAudioBundle() {
    AllStop();
    // A stopped channel still holds its record and through it the clip, so stopping alone would
    // not release them.
    ForEachChannel([](AudioChannel& channel) { channel.Clear(); });
    bundle_.reset();
}

SoundClip SysAudio::LoadAudioClip(std::string_view name) const {
    // Without a bundle of its own the player finds nothing, even if a mounted one has the clip.
    if (!bundle_) {
        return {};
    }
    const SoundClip own = bundle_->TryFindSound(name);
    return own ? own : TryFindSound(name);
}

void SysAudio::Update() {
    // The clock is read even while playing is not allowed, so that time does not come in as one
    // step afterwards.
    Update(timer_.Updata(Time::UnscaledNow(), Time::Scale()));
}

void SysAudio::Update(float deltaTime) {
    if (canPlayAudio_) {
        music_.Update(deltaTime);
        sounds_.Update(deltaTime);
    }
}

void SysAudio::Pool::Update(float deltaTime) {
    // Ends up as the last idle channel, or stays at the first one if none is idle.
    std::size_t candidate = 0;
    for (std::size_t index = 0; index < channels.size(); ++index) {
        channels[index].Update(deltaTime);
        if (channels[index].IsIdle()) {
            candidate = index;
        }
    }
    if (queue.empty()) {
        return;
    }
    // The channel is asked once: a clip played on it directly after it fell idle plays on, and the head waits for it.
    if (!beingFreed) {
        beingFreed = candidate;
        channels[candidate].ForceFadeOut();
    }
    AudioChannel& channel = channels[*beingFreed];
    // At most one waiting play starts per update. If the chosen channel's record has no fade-out,
    // the channel changes hands in the same update in which it was chosen.
    if (channel.IsIdle()) {
        channel.SetAudio(queue.front().info, queue.front().playTimes);
        queue.pop_front();
        beingFreed.reset();
    }
}

void SysAudio::PlayAudio(std::shared_ptr<const AudioInfo> info, int playTimes) {
    // `info` must not be null. It is read here and for the pool before it is moved into a channel
    // or the queue.
    onPlay.Raise(*info);
    Pool& pool = PoolOf(*info);
    const auto idle = std::ranges::find_if(pool.channels, &AudioChannel::IsIdle);
    if (idle != pool.channels.end()) {
        idle->SetAudio(std::move(info), playTimes);
    } else {
        pool.queue.push_back({std::move(info), playTimes});
    }
}

void SysAudio::StopAudio(const AudioInfo& info, bool fadeOutStop) {
    // One record may be on several channels, and each of them is stopped. A play of it that still
    // waits in the queue is left there; DropWaiting takes that out.
    for (AudioChannel& channel : PoolOf(info).channels) {
        if (!channel.Holds(info)) {
            continue;
        }
        if (fadeOutStop) {
            channel.ForceFadeOut();
        } else {
            channel.Stop();
        }
    }
}

void SysAudio::DropWaiting(const AudioInfo& info) {
    Pool& pool = PoolOf(info);
    std::erase_if(pool.queue, [&](const Waiting& waiting) { return waiting.info.get() == &info; });
    // While others wait, the chosen channel stays reserved for the new head. With none left the
    // choice must go, or the next play to wait would find it made already and ask no channel to
    // fade.
    if (pool.queue.empty()) {
        pool.beingFreed.reset();
    }
}

void SysAudio::DropWaiting(AudioInfo::AudioType type) {
    Pool& pool = type == AudioInfo::AudioType::music ? music_ : sounds_;
    pool.queue.clear();
    pool.beingFreed.reset();
}

bool SysAudio::HasIdleChannel(AudioInfo::AudioType type) const {
    return std::ranges::any_of((type == AudioInfo::AudioType::music ? music_ : sounds_).channels,
                               &AudioChannel::IsIdle);
}

void SysAudio::AllStop(bool canPlayAudio, bool cleanWaitAudio) {
    canPlayAudio_ = canPlayAudio;
    ForEachChannel([](AudioChannel& channel) { channel.StopAllPlays(); });
    if (cleanWaitAudio) {
        for (Pool* pool : {&music_, &sounds_}) {
            pool->queue.clear();
            pool->beingFreed.reset();
        }
    }
}

bool SysAudio::IsPlayingOnOrWaiting(const AudioInfo& info) const {
    const Pool& pool = info.audioType == AudioInfo::AudioType::music ? music_ : sounds_;
    return std::ranges::any_of(pool.channels,
                               [&](const AudioChannel& channel) {
                                   return channel.Holds(info) && !channel.IsIdle() &&
                                          channel.State() != AudioChannel::ChannelState::FadingOut;
                               }) ||
           std::ranges::any_of(pool.queue, [&](const Waiting& waiting) { return waiting.info.get() == &info; });
}

bool SysAudio::IsPlaying(const AudioInfo& info) const {
    const auto& channels = (info.audioType == AudioInfo::AudioType::music ? music_ : sounds_).channels;
    const auto holder =
        std::ranges::find_if(channels, [&](const AudioChannel& channel) { return channel.Holds(info); });
    return holder != channels.end() && !holder->IsIdle();
}

std::vector<SysAudio::Sounding> SysAudio::SoundingNow(AudioInfo::AudioType type) const {
    std::vector<Sounding> sounding;
    for (const AudioChannel& channel : (type == AudioInfo::AudioType::music ? music_ : sounds_).channels) {
        const AudioInfo* info = channel.Info();
        if (channel.IsIdle() || info == nullptr) {
            continue;
        }
        const bool fadingOut = channel.State() == AudioChannel::ChannelState::FadingOut;
        const auto same = std::ranges::find(sounding, info->clip.name, &Sounding::name);
        if (same == sounding.end()) {
            sounding.push_back({info->clip.name, fadingOut});
        } else {
            // A clip counts as fading out only if each channel playing it is: one fading and one
            // playing on give false.
            same->fadingOut = same->fadingOut && fadingOut;
        }
    }
    return sounding;
}

void SysAudio::Mute(bool mute) {
    mute_ = mute;
    ForEachChannel([mute](AudioChannel& channel) { channel.Mute(mute); });
}

float SysAudio::SetTotalVolume(float volume) {
    volume = Clamp01(volume);
    ForEachChannel([volume](AudioChannel& channel) { channel.SetTotalVolume(volume); });
    return volume;
}

}  // namespace gh
