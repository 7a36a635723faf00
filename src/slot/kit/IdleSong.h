// Music for a game left alone: some seconds into an idle state its song gives way to a quieter one, and the next spin
// brings the game's own back. The quiet song only takes the place of the base game's song, never that of a feature.
//
//     void MyGame::OnIdle() { SlotGame::OnIdle(); idleSong_.Idle(*this); }
//     void MyGame::StartRound() { idleSong_.Spin(); SlotGame::StartRound(); }
#pragma once

#include "core/audio/SysAudioHelper.h"
#include "engine/Component.h"

namespace gh {

class IdleSong {
public:
    static constexpr double kAfter = 5;  // seconds

    // `sound`, where given, plays as the quiet song starts.
    IdleSong(AudioTag quiet, AudioTag normal, AudioTag sound = {})
        : quiet_(std::move(quiet)), normal_(std::move(normal)), sound_(std::move(sound)) {}

    // The idle state has begun; the timer belongs to `owner`.
    void Idle(Component& owner) {
        timer_.Stop();
        timer_ = owner.After(kAfter, [this] {
            if (playing_ || !GameAudio().IsSpecialSongPlaying(normal_)) {
                return;
            }
            playing_ = true;
            GameAudio().StopSong(normal_);
            GameAudio().PlaySong(quiet_);
            if (!sound_.name.empty()) {
                GameAudio().PlaySound(sound_);
            }
        });
    }

    // A spin starts: the base game's song comes back if the quiet one was playing.
    void Spin() {
        timer_.Stop();
        if (std::exchange(playing_, false)) {
            GameAudio().StopSong(quiet_);
            GameAudio().PlaySong(normal_);
        }
    }

private:
    AudioTag quiet_, normal_, sound_;
    RoutineHandle timer_;
    bool playing_ = false;
};

}  // namespace gh
