/*
 * Plays one sound at a time on an audio source, with fades, an optional time limit and a number of
 * plays. SetAudio starts it, and Update must then be called regularly: it moves the fades on and
 * notices when the source has finished. Stop ends the current play and starts the next if one is
 * left, while StopAllPlays drops the rest.
 */
#include "core/audio/AudioChannel.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/AudioSource.h"

namespace gh {

void AudioChannel::SetAudio(std::shared_ptr<const AudioInfo> info, int playTimes) {
    if (!info) {
        return;
    }
    info_ = std::move(info);
    playsLeft_ = std::max(playTimes, 1);
    BeginPlay();
}

void AudioChannel::BeginPlay() {
    constexpr float kShortestPlay = 0.01f;

    playedFor_ = 0;
    fadedOutFor_ = 0;
    state_ = info_->isFadeIn ? ChannelState::FadingIn : ChannelState::Playing;
    // Without a fade-in the volume is 1 plus the offset: an offset of -0.3 gives 0.7, and a
    // positive one is cut to 1.
    SetVolume(info_->isFadeIn ? 0 : 1 + info_->offsetVolume);
    if (source_) {
        source_->Stop();
        source_->loop = info_->loop;
        source_->clip = info_->clip;
        // Keeps the start inside the clip: a start of 5 s in a clip of 2 s becomes 1.99 s. The
        // outer limit covers clips shorter than the margin.
        source_->SetTime(std::max(0.f, std::min(info_->startPlayTime, info_->clip.length - kShortestPlay)));
        source_->Play();
    }
}

void AudioChannel::Stop() {
    if (playsLeft_ > 1) {
        --playsLeft_;
        BeginPlay();
    } else {
        StopAllPlays();
    }
}

void AudioChannel::StopAllPlays() {
    playsLeft_ = 0;
    state_ = ChannelState::Idle;
    if (source_) {
        source_->Stop();
    }
}

void AudioChannel::Clear() {
    StopAllPlays();
    info_.reset();
    if (source_) {
        source_->clip = {};
    }
}

void AudioChannel::ForceFadeOut() {
    if (IsIdle()) {
        return;
    }
    if (info_->isFadeOut) {
        state_ = ChannelState::FadingOut;
    } else {
        StopAllPlays();
    }
}

void AudioChannel::Update(float deltaTime) {
    if (IsIdle()) {
        return;
    }
    if (!source_ || !source_->IsPlaying()) {
        Stop();
        return;
    }
    playedFor_ += deltaTime;
    if (state_ == ChannelState::FadingIn) {
        FadeIn();
    } else if (state_ == ChannelState::FadingOut) {
        // The time includes the fade-in, but the limit is not looked at until the fade-in is done.
        FadeOut(deltaTime);
    } else if (info_->isWaitToEnd && playedFor_ >= info_->waitToEndTime) {
        if (info_->isFadeOut) {
            state_ = ChannelState::FadingOut;
        } else {
            Stop();
        }
    }
}

void AudioChannel::FadeIn() {
    // Testing this first also keeps a fade time of zero from being a divisor.
    const bool done = playedFor_ >= info_->fadeInToMaxTime;
    const float ratio = done ? 1 : playedFor_ / info_->fadeInToMaxTime;
    SetVolume(std::max(volume_, ratio * (1 + info_->offsetVolume)));
    if (done) {
        state_ = ChannelState::Playing;
    }
}

void AudioChannel::FadeOut(float deltaTime) {
    fadedOutFor_ += deltaTime;
    if (fadedOutFor_ >= info_->fadeOutToMinTime) {
        Stop();
        return;
    }
    const float ratio = 1 - fadedOutFor_ / info_->fadeOutToMinTime;
    // The lower value wins, so a fade-out that interrupts a fade-in never gets louder. From 0.4
    // with a fade of 2 s and no offset, the volume holds at 0.4 after 0.5 s (ratio 0.75) and is
    // 0.3 after 1.4 s.
    SetVolume(std::min(volume_, ratio * (1 + info_->offsetVolume)));
}

void AudioChannel::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (source_) {
        // The total is multiplied in here and not stored in volume_, so it can change in mid-fade
        // without disturbing the fade.
        source_->volume = volume_ * totalVolume_;
    }
}

void AudioChannel::SetTotalVolume(float volume) {
    totalVolume_ = volume;
    SetVolume(volume_);
}

void AudioChannel::Mute(bool mute) {
    if (source_) {
        source_->mute = mute;
    }
}

}  // namespace gh
