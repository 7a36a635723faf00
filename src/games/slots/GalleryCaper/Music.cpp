/*
 * Turns the game's events into calls on GameAudio(): songs for the main game, the free game and
 * the big win, sounds for reels, omens, pays and rubies. It keeps no state of its own, so a cue
 * that must not double up or cut something silent first asks GameAudio() what is playing. Several
 * cues reach their sound by adding a level or a count to a neighbouring entry of
 * GalleryCaper_Sound, so reordering that enumeration, or GalleryCaper_Song, changes what is heard
 * without an error from the compiler.
 */
#include "games/slots/GalleryCaper/Music.h"

#include <algorithm>

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "games/slots/GalleryCaper/Sounds.h"
#include "resources/LoadingPanel.h"
#include "slot/RoundFlags.h"

namespace gh::gallery_caper {
namespace {

using enum GalleryCaper_Sound;
using Song = GalleryCaper_Song;

// Win levels run from 1 to 4; the free game's levels, 3 to 5, are a separate scale that ByLevel
// and PlayFGBGM check themselves.
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 4;
constexpr int kMostScatterSounds = 5;

// A sound by its place in the enumeration, or nothing outside it.
void PlayAt(int value) {
    // This bounds only the enumeration as a whole: a wrong level still lands on some other sound,
    // so callers check theirs first. A sound placed after voc_diamond_3 would stay silent here.
    if (value >= 0 && value <= static_cast<int>(voc_diamond_3)) {
        GameAudio().PlaySound(static_cast<GalleryCaper_Sound>(value));
    }
}

bool IsLevel(int level) {
    return level >= kLowestLevel && level <= kHighestLevel;
}

void StopIfPlaying(const AudioTag& sound) {
    if (GameAudio().IsSoundPlaying(sound)) {
        GameAudio().StopSound(sound);
    }
}

void StopSongIfPlaying(const AudioTag& song) {
    if (GameAudio().IsSpecialSongPlaying(song)) {
        GameAudio().StopSong(song);
    }
}

void PlayUnlessPlaying(const AudioTag& sound) {
    if (!GameAudio().IsSoundPlaying(sound)) {
        GameAudio().PlaySound(sound);
    }
}

// One of three sounds by the free game's level: 3, 4 or 5.
void ByLevel(int level, GalleryCaper_Sound bonus, GalleryCaper_Sound mega, GalleryCaper_Sound ultra) {
    switch (level) {
        case 3: GameAudio().PlaySound(bonus); break;
        case 4: GameAudio().PlaySound(mega); break;
        case 5: GameAudio().PlaySound(ultra); break;
        default: break;
    }
}

}  // namespace

void GalleryCaper_MusicMessage::PlayNormalBGM() {
    // Asking again while the song plays does not start it over.
    if (!GameAudio().IsSpecialSongPlaying(Song::bgm_normal_reel)) {
        GameAudio().PlaySong(Song::bgm_normal_reel);
    }
}

void GalleryCaper_MusicMessage::StopNormalBGM() {
    StopSongIfPlaying(Song::bgm_normal_reel);
}

void GalleryCaper_MusicMessage::PlayFGBGM(int level) {
    // Stopping comes before the level check, so a level outside 3 to 5 leaves the free game
    // without a song.
    StopFGBGM();
    if (level >= 3 && level <= 5) {
        // Relies on the bonus, mega and ultra songs having the values 0, 1 and 2: level 4 gives 1,
        // mega.
        GameAudio().PlaySong(static_cast<GalleryCaper_Song>(level - 3));
    }
}

void GalleryCaper_MusicMessage::StopFGBGM() {
    for (const Song song : {Song::bgm_bonus, Song::bgm_mega, Song::bgm_ultra}) {
        StopSongIfPlaying(song);
    }
}

void GalleryCaper_MusicMessage::PlayBigWinBGM() {
    // The songs stopped here do not come back with StopBigWinBGM; the caller starts the next one.
    StopFGBGM();
    StopNormalBGM();
    GameAudio().PlaySong(Song::bgm_bigwin);
}

void GalleryCaper_MusicMessage::StopBigWinBGM() {
    StopSongIfPlaying(Song::bgm_bigwin);
}

void GalleryCaper_MusicMessage::RollStart() {
    GameAudio().PlaySound(snd_reel_fast_1);
}

void GalleryCaper_MusicMessage::StopRollStart() {
    StopIfPlaying(snd_reel_fast_1);
}

void GalleryCaper_MusicMessage::StopRoll() {
    // Reels that stop while the sound still runs share it.
    PlayUnlessPlaying(snd_reel_stop);
}

void GalleryCaper_MusicMessage::OnRubyStop() {
    GameAudio().PlaySound(snd_diamond_appear);
}

void GalleryCaper_MusicMessage::OnScatterStop(int count) {
    if (UserInterfaceInfo().IsQuick || Flags().跳過滾動紀錄) {
        for (const auto sound :
             {snd_scatter_appear_1, snd_scatter_appear_2, snd_scatter_appear_3, snd_scatter_appear_4}) {
            StopIfPlaying(sound);
        }
    }
    // A free game's count goes on past five; the fifth sound serves from there.
    PlayAt(static_cast<int>(snd_reel_thief) + std::clamp(count, 1, kMostScatterSounds));
}

void GalleryCaper_MusicMessage::StopScatterSFX() {
    for (const auto sound : {snd_reel_thief, snd_random_bigwin, snd_omen, snd_omen_2}) {
        StopIfPlaying(sound);
    }
}

void GalleryCaper_MusicMessage::FGRollOmen(bool hit) {
    PlayUnlessPlaying(hit ? snd_omen_2 : snd_omen);
}

void GalleryCaper_MusicMessage::ReelThiefT(bool opens) {
    // A running snd_omen is left to finish, whatever `opens` says; only snd_omen_2 gives way to a
    // new cue.
    if (GameAudio().IsSoundPlaying(snd_omen)) {
        return;
    }
    StopIfPlaying(snd_omen_2);
    GameAudio().PlaySound(opens ? snd_omen : snd_omen_2);
}

void GalleryCaper_MusicMessage::FGHitOmen() {
    GameAudio().PlaySound(snd_random_bigwin);
}

void GalleryCaper_MusicMessage::FGScatterNotHitAxis() {
    PlayUnlessPlaying(snd_reel_thief);
}

void GalleryCaper_MusicMessage::NoramlAward(int level, bool loop) {
    // Level 0 would otherwise play snd_omen itself, the base of the sum below.
    if (!IsLevel(level)) {
        return;
    }
    // Pay sounds lie two apart, each level's ending between them: level 1 gives snd_omen + 2,
    // snd_payout_1, and level 4 gives snd_omen + 8, snd_payout_4.
    const auto sound = static_cast<GalleryCaper_Sound>(static_cast<int>(snd_omen) + 2 * level);
    if (loop) {
        GameAudio().PlaySound_Loop(sound);
    } else {
        GameAudio().PlaySound(sound);
    }
}

void GalleryCaper_MusicMessage::NoramlAwardEnd(int level) {
    if (!IsLevel(level)) {
        return;
    }
    const auto sound = static_cast<GalleryCaper_Sound>(static_cast<int>(snd_omen) + 2 * level);
    // The ending follows only a pay sound still running, so a second call adds nothing. The level
    // must be the one given to NoramlAward, or its loop plays on.
    if (GameAudio().IsSoundPlaying(sound)) {
        GameAudio().StopSound(sound);
        PlayAt(static_cast<int>(snd_omen_2) + 2 * level);
    }
}

void GalleryCaper_MusicMessage::OnRubyHit() {
    GameAudio().PlaySound(snd_diamond_hit);
}

void GalleryCaper_MusicMessage::OnRubyCount(int level) {
    // Level 0 would fall on snd_diamond_appear, the landing sound.
    if (IsLevel(level)) {
        PlayAt(static_cast<int>(snd_diamond_appear) + level);
    }
}

void GalleryCaper_MusicMessage::OnRubyMulti() {
    GameAudio().PlaySound(snd_multiple);
}

void GalleryCaper_MusicMessage::RubyAward(int level) {
    // The coin sounds at any level; the voice joins it for 1 to 4 only, from snd_welcome + 1,
    // voc_diamond, to snd_welcome + 4, voc_diamond_3.
    GameAudio().PlaySound(snd_coin);
    if (IsLevel(level)) {
        PlayAt(static_cast<int>(snd_welcome) + level);
    }
}

void GalleryCaper_MusicMessage::ScatterHit() {
    GameAudio().PlaySound(snd_scatter_hit);
}

void GalleryCaper_MusicMessage::FGOpening(int level) {
    ByLevel(level, snd_bonus_opening_1, snd_mega_opening_1, snd_ultra_opening_1);
}

void GalleryCaper_MusicMessage::FGEnding(int level) {
    ByLevel(level, snd_bonus_ending_1, snd_mega_ending_1, snd_ultra_ending_1);
}

void GalleryCaper_MusicMessage::FGRetriggered(int level) {
    // Level 3 stays silent here, unlike in FGOpening.
    if (level == 4 || level == 5) {
        ByLevel(level, snd_bonus_opening_1, snd_mega_retriggered, snd_ultra_retriggered);
    }
}

// Tested once a frame: the loading screen that covers the game as it opens.
Routine GalleryCaper_MusicMessage::Welcome() {
    // No panel at all counts as gone, so the welcome does not wait for one to appear.
    co_await Until([] {
        const Ref<LoadingPanel> cover = LoadingPanel::Instance();
        return !cover || !cover->IsOpen();
    });
    GameAudio().PlaySound(snd_welcome);
}

}  // namespace gh::gallery_caper
