/*
 * Keeps its own clock for the main clip and the one-shots, and has the sound device follow when
 * there is one. Start hands a voice to the device, Advance moves its time on at each late frame,
 * and End stops and empties it. A voice with an empty sound is idle, and an id of 0 means that the
 * device has nothing to update or stop for it.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Presenter.h"

namespace gh {
namespace {

AudioDevice::VoiceSettings SettingsOf(const AudioSource& source, float volumeScale, bool loops, bool paused) {
    return {source.mute ? 0 : Clamp01(source.volume) * Clamp01(source.volumeFactor) * volumeScale, source.pitch, loops,
            paused};
}

// Not IsRunning: a component created before this one may already want to play.
bool CanPlay(const AudioSource& source) {
    return source.Enabled() && source.GetNode().ActiveInHierarchy();
}

}  // namespace

void AudioSource::Play() {
    // While main_ is idle its time is what SetTime left there; while it plays, the time is its
    // progress, which a new Play drops. It is read here because End clears it.
    const float from = main_.sound ? 0 : main_.time;
    End(main_);
    paused_ = false;
    if (!clip || !CanPlay(*this)) return;
    main_ = {clip, from};
    Start(main_, loop);
}

void AudioSource::Play(SoundClip sound) {
    clip = std::move(sound);
    Play();
}

void AudioSource::PlayOneShot(const SoundClip& sound, float volumeScale) {
    if (sound && CanPlay(*this)) Start(oneShots_.emplace_back(Voice{sound, 0, volumeScale}), false);
}

void AudioSource::Stop() {
    End(main_);
    for (Voice& voice : oneShots_) End(voice);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return !paused_ && (main_.sound || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    // Copied before End empties main_. When nothing plays, just the time is stored, for the next
    // Play to start from.
    const SoundClip playing = main_.sound;
    End(main_);
    main_ = {playing, std::max(seconds, 0.f)};
    if (playing) Start(main_, loop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
    Advance(main_, loop);
    for (Voice& voice : oneShots_) Advance(voice, false);
    std::erase_if(oneShots_, [](const Voice& voice) { return !voice.sound; });
}

void AudioSource::Start(Voice& voice, bool loops) {
    if (AudioDevice* device = Presenter::Get().Audio()) {
        voice.id = device->Play(*voice.sound.clip, voice.time, SettingsOf(*this, voice.volumeScale, loops, paused_));
    }
}

void AudioSource::Advance(Voice& voice, bool loops) {
    if (!voice.sound) return;
    if (voice.id != 0) Presenter::Get().Audio()->Update(voice.id, SettingsOf(*this, voice.volumeScale, loops, paused_));
    if (paused_ || Engine::Current().IsPaused()) return;
    voice.time += Time::UnscaledDelta() * std::max(pitch, 0.f);
    if (voice.time < voice.sound.length) return;
    // A 2-second loop whose time reaches 2.03 goes on from 0.03, so the overshoot is kept. With a
    // length of zero fmod would give NaN, so such a clip ends even when it should loop.
    if (loops && voice.sound.length > 0) {
        voice.time = std::fmod(voice.time, voice.sound.length);
    } else {
        voice = {};  // the card runs a little behind, and is left to finish by itself
    }
}

void AudioSource::End(Voice& voice) {
    if (voice.id != 0) Presenter::Get().Audio()->Stop(voice.id);
    voice = {};
}

}  // namespace gh
