/*
 * Gives the shared lamp show this game's timings and sounds, turning a result or a prize number
 * into the clip to play. The steps take the game object, read its main lamp or prize and pass that
 * to small sound functions, which keep no state. A main lamp's vocal and its character's win clip
 * are found by counting on from a first clip, so they lean on the order of ApeRegent2_Sound.
 */
#include "games/arcade/ApeRegent2/States.h"

#include "games/arcade/ApeRegent2/ArtSource.h"
#include "games/arcade/ApeRegent2/Manager.h"
#include "games/arcade/ApeRegent2/Sounds.h"
#include "games/arcade/lampring/duel/DuelShow.h"

namespace gh::ape_regent2 {
namespace {

using Cue = ApeRegent2_Sound;

// The offset counts enumerators, so clips reached this way have to stay next to each other in
// ApeRegent2_Sound.
void Play(Cue cue, int offset = 0) {
    GameAudio().PlaySound(static_cast<Cue>(ToInt(cue) + offset));
}

// The prize's name plays its opening clip again as it turns in.
constexpr DuelShow kShow{.specialRun = 11,
                         .firstSubRun = 2,
                         .subRun = 10,
                         .afterSubRuns = 1,
                         .untilPrizeCall = 5.5f,
                         .prizeCall = 2,
                         .untilResultCall = 3,
                         .boardOpen = 7,
                         .boardShown = 10,
                         .replaysPrizeWord = true};

}  // namespace

const DuelShow& DuelShowOf(const QvGM&) {
    return kShow;
}

void MainLightSound(int result) {
    if (!IsResult(result)) return;
    // A character's vocals go red, yellow, green.
    constexpr Cue kFirst[] = {Cue::Vocal_RedStoneSage, Cue::Vocal_RedChild, Cue::Vocal_RedSa, Cue::Vocal_RedCow};
    // ColourOfResult counts red, green, yellow while the clips run red, yellow, green, so 1 and 2
    // change places: the second character in colour 1 starts at Vocal_RedChild, adds 2 and plays
    // Vocal_GreenChild.
    constexpr int kColourStep[] = {0, 2, 1};
    Play(kFirst[ToInt(AnimalOf(result))], kColourStep[ColourOfResult(result)]);
}

void CharacterWinSound(int result) {
    // The four win clips stand in the order of AnimalOf, so character 2 plays Char_Sa_Win.
    if (IsResult(result)) Play(Cue::Char_StoneSage_Win, ToInt(AnimalOf(result)));
}

void AwardSound(int kind) {
    using enum GameType;
    using enum ApeRegent2_Sound;
    static const std::pair<GameType, Cue> kCalls[] = {
        {二連, Vocal_2Peat},
        {三連, Vocal_3Peat},
        {四連, Vocal_4Peat},
        {封神, Vocal_Seal},
        {七十二變, Vocal_72},
        {仙女散花, Vocal_AllBabyLamp},
        {縱橫四海, Vocal_FourSea},
        {四海歸一, Vocal_Ocean},
        {四大天王, Vocal_FourKing},
        {StoneSage全中, Vocal_AllStoneSageLight},
        {紅孩兒全中, Vocal_AllChildLight},
        {悟淨全中, Vocal_AllWuGinLight},
        {牛魔王全中, Vocal_AllCowLight},
        {紅燈全中, Vocal_AllRedLight},
        {綠燈全中, Vocal_AllGreenLight},
        {黃燈全中, Vocal_AllYellowLight},
        {連線彩金, Vocal_Connet},
        {半壁江山, Vocal_HalfLamp},
        {點石成金, Vocal_MainLampDouble},
    };
    // Prizes are matched by number, and a kind without an entry, such as 一般獎, plays nothing.
    for (const auto& [prize, cue] : kCalls) {
        if (ToInt(prize) == kind) return Play(cue);
    }
}

void OpenRoll(QvGM& game, bool specialRun) {
    game.mRollController->ControllerOpen(game.AwardKind, specialRun, game.result.mFighterlType,
                                         game.result.rollCharacters);
}

void PlayPrizeWord(const QvGM& game) {
    Play(Cue::Award_Rotation);
    CharacterWinSound(game.MainLight());
}

void PlayPrizeCall(const QvGM& game) {
    AwardSound(ToInt(game.AwardKind));
}

void OnScoreBoardOpen(QvGM& game) {
    game.mScoreBoardController->PlayChaAnim(ArtSource::CharacterBoard(game.MainLight()));
    Play(Cue::MainLight);
}

void PlayResultCall(const QvGM& game) {
    MainLightSound(game.MainLight());
}

}  // namespace gh::ape_regent2

namespace gh {

// Builds the three state templates for this game here, where its steps are declared.
template class State_OpenAwardOf<ape_regent2::QvGM>;
template class State_OASubOf<ape_regent2::QvGM>;
template class State_ScoreBoardOf<ape_regent2::QvGM>;

}  // namespace gh
