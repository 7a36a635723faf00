#include "games/arcade/ApeRegent2/States.h"

#include "engine/motion/Animator.h"
#include "games/arcade/ApeRegent2/ArtSource.h"
#include "games/arcade/ApeRegent2/Manager.h"
#include "games/arcade/ApeRegent2/Sounds.h"
#include "games/arcade/CountDownEvent.h"

namespace gh::ape_regent2 {
namespace {

using Cue = ApeRegent2_Sound;

// Seconds.
constexpr float kSpecialRun = 11;
constexpr float kFirstSubRun = 2;
constexpr float kSubRun = 10;
constexpr float kAfterSubRuns = 1;
constexpr float kUntilPrizeVocal = 5.5f;
constexpr float kPrizeVocal = 2;
constexpr float kUntilResultVocal = 3;
constexpr float kBoardOpen = 7;
constexpr float kBoardState = 10;

void Play(Cue cue, int offset = 0) {
    GameAudio().PlaySound(static_cast<Cue>(ToInt(cue) + offset));
}

}  // namespace

void MainLightSound(int result) {
    if (!IsResult(result)) return;
    // A character's vocals go red, yellow, green.
    constexpr Cue kFirst[] = {Cue::Vocal_RedStoneSage, Cue::Vocal_RedChild, Cue::Vocal_RedSa, Cue::Vocal_RedCow};
    constexpr int kColourStep[] = {0, 2, 1};
    Play(kFirst[ToInt(AnimalOf(result))], kColourStep[ColourOfResult(result)]);
}

void CharacterWinSound(int result) {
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
    for (const auto& [prize, cue] : kCalls) {
        if (ToInt(prize) == kind) return Play(cue);
    }
}

void State_OpenAward::Start() {
    LogDebug("ApeRegent2_OpenAward");
    game_.AwardObject->SetActive(true);
    const bool specialRun = game_.HasSpecialRun();
    if (specialRun) {
        game_.mLampControll.SpecialLampTime();
        After(kSpecialRun, [this] { game_.mLampControll.FirstLampTime(); });
    } else {
        game_.mLampControll.FirstLampTime();
    }
    game_.mRollController->ControllerOpen(game_.AwardKind, specialRun, game_.result.mFighterlType,
                                          game_.result.rollCharacters);
    game_.mUpSceneController->mMonKeyState = MonkeyState::ToOpenAward;
}

void State_OpenAward::Update(float) {
    RollController& roll = *game_.mRollController;
    if (!roll.IsFight() && roll.mRollState == RollState::WaitFightting) game_.ReleaseMainRun();
    if (roll.mRollState != RollState::End || !game_.mLampControll.MainRunHasStopped()) return;

    if (roll.IsFight() && game_.IsSpecial()) {
        Manager.Enter<State_OASub>(game_);
    } else {
        game_.mLampControll.ShowWinLamp();
        Manager.Enter<State_ScoardBoard>(game_);
    }
}

void State_OASub::Start() {
    const int runs = game_.mLampControll.SubLampCount();
    for (int run = 0; run < runs; ++run) {
        After(run == 0 ? kFirstSubRun : kSubRun * run, [this] { game_.mLampControll.SecondLampTime(); });
    }
    After(kSubRun * runs + kAfterSubRuns, [this] { ShowPrizeWord(); });
}

void State_OASub::ShowPrizeWord() {
    game_.AwardWordRotation->SetActive(true);
    game_.AwardWordRotation->Get<Animator>().Play("AwardWordOpen");
    game_.mLampControll.ShowWinLamp();
    Play(Cue::Award_Rotation);
    CharacterWinSound(game_.MainLight());
    After(kUntilPrizeVocal, [this] { AwardSound(ToInt(game_.AwardKind)); });
    After(kUntilPrizeVocal + kPrizeVocal, [this] {
        game_.AwardWordRotation->SetActive(false);
        Manager.Enter<State_ScoardBoard>(game_);
    });
}

void State_ScoardBoard::Start() {
    game_.mScoreBoardController->OpenScoreBoard();
    game_.mScoreBoardController->PlayChaAnim(ArtSource::CharacterBoard(game_.MainLight()));
    Play(Cue::MainLight);
    After(kUntilResultVocal, [this] { MainLightSound(game_.MainLight()); });
    After(kBoardOpen, [this] { game_.mScoreBoardController->CloseScoreBoard(); });
    After(kBoardState, [this] { game_.ShowResult(); });
}

}  // namespace gh::ape_regent2
