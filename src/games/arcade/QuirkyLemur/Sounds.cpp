/*
 * Turns the race's moments into calls on the game's audio. Songs go through a helper that leaves a
 * playing one alone, while short sounds play at every call. Moments with several variants pick
 * theirs by position in a list.
 */
#include "games/arcade/QuirkyLemur/Sounds.h"

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"

namespace gh::quirky_lemur {
namespace {

using enum QuirkyLemur_Sound;

void Play(QuirkyLemur_Sound sound) {
    GameAudio().PlaySound(sound);
}

void PlayOnce(QuirkyLemur_Song song) {
    // The check keeps a repeated call from starting the song over.
    if (!GameAudio().IsSpecialSongPlaying(song)) GameAudio().PlaySong(song);
}

void PlayOf(int which, std::initializer_list<QuirkyLemur_Sound> sounds) {
    // A number outside the list plays nothing, so callers needn't check it.
    if (which >= 0 && which < std::ssize(sounds)) Play(sounds.begin()[which]);
}

}  // namespace

void QuirkyLemur_MusicMessage::BetBGM() {
    PlayOnce(QuirkyLemur_Song::QL_BetBGM);
}
void QuirkyLemur_MusicMessage::RunBGM() {
    PlayOnce(QuirkyLemur_Song::QL_RunBGM);
}
void QuirkyLemur_MusicMessage::Bet() {
    Play(QL_Bet);
}
void QuirkyLemur_MusicMessage::BetUnit() {
    Play(QL_BetUnit);
}
void QuirkyLemur_MusicMessage::BetFunction() {
    Play(QL_BetFunction);
}
void QuirkyLemur_MusicMessage::BetTime(int seconds) {
    constexpr int kLastSeconds = 5;
    // 6 gives the tick, 5 the last seconds' count and 0 the gong. Zero has to be tested apart, as
    // it is not above 5 either.
    Play(seconds > kLastSeconds ? QL_BetTime_Out10 : seconds == 0 ? QL_BetTime_0 : QL_BetTime_In10);
}
void QuirkyLemur_MusicMessage::YouWin() {
    GameAudio().StopSong(QuirkyLemur_Song::QL_RunBGM, true);
    Play(QL_YouWinBGM);
}
void QuirkyLemur_MusicMessage::EndCalPlane() {
    GameAudio().StopSong(QuirkyLemur_Song::QL_RunBGM, true);
    // A song bears this name too; the using enum above makes it the sound here.
    Play(QL_EndAward);
}
void QuirkyLemur_MusicMessage::GameStart() {
    Play(QL_StartGunshot);
}
// The finish has always sounded the start's fanfare.
void QuirkyLemur_MusicMessage::GameEnd() {
    Play(QL_GameStart);
}
void QuirkyLemur_MusicMessage::ReadyGo() {
    Play(QL_ReadyGo);
}
void QuirkyLemur_MusicMessage::Eagle(int which) {
    PlayOf(which, {QL_eagle01, QL_eagle02});
}
void QuirkyLemur_MusicMessage::Monkey(int which) {
    // The position in this list is the caller's number, and it differs from the order in the enum.
    PlayOf(which, {QL_monkeySprise, QL_monkeyWow, QL_monkeyLaugh, QL_monkeyFear});
}
void QuirkyLemur_MusicMessage::ApeRegent(int which) {
    PlayOf(which, {QL_aperegentStart, QL_aperegentFire, QL_aperegentEnd});
}

}  // namespace gh::quirky_lemur
