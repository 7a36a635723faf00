/*
 * Maps the events of the round to songs, sounds and voices. Songs are not restarted while they
 * play, PlayOnce drops a sound that is still playing, and Play starts it every time. Voices exist
 * in two languages, and the English one is found by adding a fixed distance to the Chinese one's
 * number. The code therefore leans on the order of Rapidora_Sound: a sound inserted between a
 * voice and its twin makes the wrong recording play.
 */
#include "games/arcade/Rapidora/MusicMessage.h"

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/Rapidora/Sounds.h"

namespace gh::rapidora::MusicMessage {
namespace {

using Song = Rapidora_Song;
using Sound = Rapidora_Sound;

constexpr int kLastSecondsFrom = 5;
constexpr float kLogoAfterColour = 0.7f;

// How far a voice's English recording stands from its Chinese one.
constexpr int kSeatsToEnglish = 16;
// Serves the two calls of the bonus show, for a lucky seat and for an award.
constexpr int kCallsToEnglish = 34;
constexpr int kAwardsToEnglish = 64;
// Serves both the colours and the logos, so these have to keep the same distance.
constexpr int kWordsToEnglish = 7;

void PlaySong(Song song) {
    if (!GameAudio().IsSpecialSongPlaying(song)) GameAudio().PlaySong(song);
}

void PlayOnce(Sound sound) {
    if (!GameAudio().IsSoundPlaying(sound)) GameAudio().PlaySound(sound);
}

void Play(Sound sound) {
    GameAudio().PlaySound(sound);
}

// The Chinese voice, or its English twin `toEnglish` further on.
void Voice(Sound chinese, int toEnglish) {
    // Any language other than simplified Chinese gets the English voices.
    const bool chineseVoices = LocalizationManager::Get().currentLanguage == TargetLanguage::Chinese_Simple;
    Play(static_cast<Sound>(ToInt(chinese) + (chineseVoices ? 0 : toEnglish)));
}

}  // namespace

void BetBGM() {
    PlaySong(Song::Rapidora_BetBGM);
}

void LampBGM() {
    PlaySong(Song::Rapidora_LampBGM);
}

void YouWin() {
    PlaySong(Song::Rapidora_YouWinBGM);
}

void Bet() {
    Play(Sound::Rapidora_Bet);
}

void BetFunction() {
    Play(Sound::Rapidora_BetFunction);
}

void BetUnit() {
    Play(Sound::Rapidora_BetUnit);
}

// With 6 seconds left the ordinary tick sounds, from 5 to 1 the urgent one, and at 0 the closing
// sound.
void BetTime(int secondsLeft) {
    Play(secondsLeft > kLastSecondsFrom ? Sound::Rapidora_BetTime_Out5
         : secondsLeft == 0             ? Sound::Rapidora_BetTime_0
                                        : Sound::Rapidora_BetTime_In5);
}

void LightRun_Start() {
    Play(Sound::Rapidora_LightRun_Start);
}

void LightUp_Main() {
    Play(Sound::Rapidora_LightUp_Main);
}

void LightUp_Special() {
    PlayOnce(Sound::Rapidora_LightUp_Special);
}

void LightUp_Award(GameType kind) {
    switch (kind) {
        case GameType::ShootLight: return Play(Sound::Rapidora_LightUp_ShootLight);
        case GameType::BigThree: return Play(Sound::Rapidora_LightUp_BigThree);
        case GameType::BigFour: return Play(Sound::Rapidora_LightUp_BigFour);
        // The grand show runs as two routines that each ask for this sound, so the second request
        // is dropped while the first is heard.
        case GameType::Grand: return PlayOnce(Sound::Rapidora_LightUp_Grand);
        default: return;
    }
}

void LightRun() {
    PlayOnce(Sound::Rapidora_LightRun_Normal);
}

// The shoot light's sound is left to finish before it starts again, while the other three tick
// anew at each step of their shows. Other kinds are silent.
void LightRun(GameType kind) {
    switch (kind) {
        case GameType::ShootLight: return PlayOnce(Sound::Rapidora_LightRun_ShootLight);
        case GameType::BigThree: return Play(Sound::Rapidora_LightRun_BigThree);
        case GameType::BigFour: return Play(Sound::Rapidora_LightRun_BigFour);
        case GameType::Grand: return Play(Sound::Rapidora_LightRun_Grand);
        default: return;
    }
}

void MainLightVocal(int key) {
    // Keeps a number that is no result key from being used to index the two tables below.
    if (!IsResultKey(key)) return;
    // Both tables are indexed by the numbers of the key's colour and logo, so their order has to
    // follow those enums.
    constexpr Sound kColours[] = {Sound::Rapidora_Vocal_Red, Sound::Rapidora_Vocal_Green, Sound::Rapidora_Vocal_Yellow};
    constexpr Sound kLogos[] = {Sound::Rapidora_Vocal_Rapidora, Sound::Rapidora_Vocal_Porsche,
                                Sound::Rapidora_Vocal_Toyota, Sound::Rapidora_Vocal_Lexus};
    Voice(kColours[ToInt(ColorOf(key))], kWordsToEnglish);
    const Sound logo = kLogos[ToInt(LogoOf(key))];
    // The logo is spoken after the colour so that the two do not overlap. It is captured by value
    // because this method has returned by then, and the language is looked up only when it plays.
    CountDownEvent::Instance().SetCountDown(kLogoAfterColour, [logo] { Voice(logo, kWordsToEnglish); });
}

void AwardVocal(GameType kind) {
    switch (kind) {
        case GameType::ShootLight: return Voice(Sound::Rapidora_Award_ShootLight, kAwardsToEnglish);
        case GameType::BigThree: return Voice(Sound::Rapidora_Award_BigThree, kAwardsToEnglish);
        case GameType::BigFour: return Voice(Sound::Rapidora_Award_BigFour, kAwardsToEnglish);
        case GameType::Grand: return Voice(Sound::Rapidora_Award_Grand, kAwardsToEnglish);
        // The three bonus prizes share one announcement here; ThreeBonusVocal_Award names the
        // bingo or the lottery.
        case GameType::Bonus:
        case GameType::Bingo:
        case GameType::Lottery: return Voice(Sound::Rapidora_Award_Bonus, kAwardsToEnglish);
        default: return;
    }
}

void SpinSpecialAward_Open() {
    Play(Sound::Rapidora_SpinSpecialAward_Open);
}

void SpinSpecialAward() {
    Play(Sound::Rapidora_SpinSpecialAwardRun);
}

void SpinSpecialAward_Close() {
    Play(Sound::Rapidora_SpinSpecialAward_Close);
}

void SpinStop() {
    PlayOnce(Sound::Rapidora_SpinStop);
}

void SpinSeat() {
    Play(Sound::Rapidora_ThreeBonus_PlayerRun);
}

void SpinAwardPrice(GameType kind) {
    Play(kind == GameType::Bingo ? Sound::Rapidora_ThreeBonus_BingoAwardRun : Sound::Rapidora_ThreeBonus_AwardRun);
}

void ThreeBonusVocal_LuckySeatWin() {
    Voice(Sound::Rapidora_ThreeBonus_LuckySeatWin, kCallsToEnglish);
}

void ThreeBonusVocal_Seat(int seat) {
    // The seat voices have to follow each other in order: seat 5 is 4 after the first, and its
    // English twin 20 after it. Numbers that are no seat stay silent, as they would land on
    // another sound.
    if (IsSeat(seat)) Voice(static_cast<Sound>(ToInt(Sound::Rapidora_Vocal_1) + seat - 1), kSeatsToEnglish);
}

void ThreeBonusVocal_AwardWin() {
    Voice(Sound::Rapidora_ThreeBonus_AwardWin, kCallsToEnglish);
}

void ThreeBonusVocal_Award(GameType kind) {
    // A plain bonus matches neither line and is not named.
    if (kind == GameType::Lottery) Voice(Sound::Rapidora_Award_Lotto, kAwardsToEnglish);
    if (kind == GameType::Bingo) Voice(Sound::Rapidora_Award_Bingo, kAwardsToEnglish);
}

void ScoreBoard(GameType kind) {
    // Only the ordinary prize has the normal sound; every other kind gets the special one.
    Play(kind == GameType::Normal ? Sound::Rapidora_ScoreBoard_Normal : Sound::Rapidora_ScoreBoard_Special);
}

}  // namespace gh::rapidora::MusicMessage
