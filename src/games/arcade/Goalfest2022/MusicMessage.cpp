/*
 * Turns moments of the round into requests to the shared audio player, holding no state of its
 * own. Songs pass through PlaySong and some sounds through PlayOnce, which both ask the player
 * first and do nothing while that same clip is sounding; the remaining cues send their request at
 * each call. Where a cue takes a level, a kind or a result, the clip is chosen here, so callers
 * deal in the game's terms.
 */
#include "games/arcade/Goalfest2022/MusicMessage.h"

#include "core/audio/SysAudioHelper.h"
#include "games/arcade/Goalfest2022/Sounds.h"

namespace gh::goalfest2022::MusicMessage {
namespace {

using Song = Goalfest2022_Song;
using Sound = Goalfest2022_Sound;

// The comparison is strict: 5 seconds left plays BetIn5, while 6 still plays BetOut5.
constexpr int kLastSecondsFrom = 6;

// Asking again for the song that is already on changes nothing, so a cue can be repeated without
// the music starting over.
void PlaySong(Song song) {
    if (!GameAudio().IsSpecialSongPlaying(song)) GameAudio().PlaySong(song);
}

void PlayOnce(Sound sound) {
    if (!GameAudio().IsSoundPlaying(sound)) GameAudio().PlaySound(sound);
}

}  // namespace

void BetBGM() {
    PlaySong(Song::Goalfest2022_BetBGM);
}

void LampBGM() {
    PlaySong(Song::Goalfest2022_LampBGM);
}

void YouWinBGM() {
    PlaySong(Song::Goalfest2022_YouWinBGM);
}

// Level 1 reads entry 0 and level 3 entry 2. The bounds matter because a normal round's
// ScoreBoardTimes gives level 0, which would index before the array.
void SpecialAwardWinBGM(int level) {
    constexpr Song kSongs[] = {Song::Goalfest2022_SpecialAwardTimeBGM_Min,
                               Song::Goalfest2022_SpecialAwardTimeBGM_Medium,
                               Song::Goalfest2022_SpecialAwardTimeBGM_Max};
    if (level >= 1 && level <= std::ssize(kSongs)) PlaySong(kSongs[level - 1]);
}

void Bet() {
    GameAudio().PlaySound(Sound::Goalfest2022_Bet);
}

void BetFunction() {
    GameAudio().PlaySound(Sound::Goalfest2022_BetFunction);
}

void BetUnit() {
    GameAudio().PlaySound(Sound::Goalfest2022_BetUnit);
}

void BetTime(int secondsLeft) {
    GameAudio().PlaySound(secondsLeft < kLastSecondsFrom ? Sound::Goalfest2022_BetIn5 : Sound::Goalfest2022_BetOut5);
}

void LightRun_Main() {
    PlayOnce(Sound::Goalfest2022_LightRun_Main);
}

void LightRun_AllPrizes() {
    GameAudio().PlaySound(Sound::Goalfest2022_LightRun_AllPrizes);
}

void LightUp_Main() {
    GameAudio().PlaySound(Sound::Goalfest2022_LightUp_Main);
}

void SoccerShootOut() {
    GameAudio().PlaySound(Sound::Goalfest2022_Sound_ShootOut);
}

// The other kinds match neither test and stay silent.
void LightUp_Award(GameType kind) {
    if (kind == GameType::AllPrize) PlayOnce(Sound::Goalfest2022_LightUp_AllPrizes);
    if (kind == GameType::ShootLight) PlayOnce(Sound::Goalfest2022_LightUp_ShootLight);
}

void ScoreBoardSound(GameType kind) {
    PlayOnce(kind == GameType::AllPrize ? Sound::Goalfest2022_ScoreBoard_Special
                                        : Sound::Goalfest2022_ScoreBoard_Normal);
}

void Cheer(GameType kind) {
    PlayOnce(kind == GameType::AllPrize ? Sound::Goalfest2022_Vocal_Cheer_AllPrizes
                                        : Sound::Goalfest2022_Vocal_Cheer_Normal);
}

void MainLightVocal(int result) {
    // This must come before the table is read: the special result belongs to no team, so it has no
    // entry in kRed.
    if (!IsResult(result)) return;
    // Brazil, Spain, Argentina, UK; each red, yellow, green.
    constexpr Sound kRed[] = {Sound::Goalfest2022_Vocal_RedBrazil, Sound::Goalfest2022_Vocal_RedSpain,
                              Sound::Goalfest2022_Vocal_RedArgentina, Sound::Goalfest2022_Vocal_RedUK};
    // Steps from a team's red clip, by colour: colour 1 lies two values on and colour 2 one. The
    // sum holds only while each team's three clips stand together in Goalfest2022_Sound in that
    // order.
    constexpr int kColourStep[] = {0, 2, 1};
    GameAudio().PlaySound(static_cast<Sound>(ToInt(kRed[ToInt(TeamOf(result))]) + kColourStep[ColourOfResult(result)]));
}

}  // namespace gh::goalfest2022::MusicMessage
