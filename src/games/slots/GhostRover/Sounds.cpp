/*
 * Picks clips and songs by their place in the enums, so a range of clips relies on its members
 * standing next to each other there.
 */
#include "games/slots/GhostRover/Sounds.h"

#include "engine/Time.h"

namespace gh::ghost_rover::music {

void Play(GhostRover_Sound sound) {
    GameAudio().PlaySound(sound);
}

void PlayAny(GhostRover_Sound first, GhostRover_Sound last) {
    // The upper end of Range is left out, hence the 1 added.
    Play(static_cast<GhostRover_Sound>(Random::Range(ToInt(first), ToInt(last) + 1)));
}

void PlayNumber(GhostRover_Sound first, GhostRover_Sound last, int number) {
    if (number >= 1 && number - 1 <= ToInt(last) - ToInt(first)) {
        Play(static_cast<GhostRover_Sound>(ToInt(first) + number - 1));
    }
}

void BGMCtrl(GhostRover_Song song) {
    if (GameAudio().IsSpecialSongPlaying(song)) {
        return;
    }
    // Every other song is stopped first, so that two never play together.
    for (const GhostRover_Song other : EnumValues<GhostRover_Song>()) {
        GameAudio().StopSong(other, false);
    }
    GameAudio().PlaySong(song);
}

void PlayGameSong(bool freeGame) {
    BGMCtrl(!freeGame ? bgm_base : Random::Range(0, 2) == 0 ? bgm_free1 : bgm_free2);
}

void OncePerFrame::Play(GhostRover_Sound sound) {
    // The exchange notes the time even when the clip is held back; a repeat at the same time finds
    // it equal and stays silent.
    if (std::exchange(playedAt_[sound], Time::Now()) != Time::Now()) {
        music::Play(sound);
    }
}

}  // namespace gh::ghost_rover::music
