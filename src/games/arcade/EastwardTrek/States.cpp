#include "games/arcade/EastwardTrek/States.h"

#include "games/arcade/CountDownEvent.h"
#include "games/arcade/EastwardTrek/Manager.h"
#include "games/arcade/EastwardTrek/Sounds.h"

namespace gh::eastward_trek {
namespace {

using Cue = EastwardTrek_Sound;

// Seconds.
constexpr float kSpecialRun = 12;
constexpr float kFirstSubRun = 2;
constexpr float kSubRun = 11;
constexpr float kAfterSubRuns = 1;
constexpr float kUntilPrizeVocal = 5.5f;
constexpr float kPrizeVocal = 2;
constexpr float kUntilResultVocal = 3;
constexpr float kBoardOpen = 8;
constexpr float kBoardState = 10;

void PlayCue(Cue first, int offset = 0) {
    GameAudio().PlaySound(static_cast<Cue>(ToInt(first) + offset));
}

}  // namespace

void State_OpenAward::Start() {
    LogDebug("State_OpenAward");
    game_.AwardObject->SetActive(true);
    const bool specialRun = game_.IsSpecial() && !game_.result.OpenPrizeType;
    if (specialRun) {
        game_.mLampControll.SpecialLampTime();
        After(kSpecialRun, [this] { game_.mLampControll.FirstLampTime(); });
    } else {
        game_.mLampControll.FirstLampTime();
    }
    game_.mRollController->ControllerOpen(game_.AwardKind, game_.result.bpResult, specialRun);
    game_.mUpSceneController->mMonKeyState = MonkeyState::ToOpenAward;
}

void State_OpenAward::Update(float) {
    const RollController& roll = *game_.mRollController;
    if (!roll.IsFight() && roll.mRollState == RollState::ZXHRun) game_.ReleaseMainRun();
    if (roll.mRollState != RollState::End || !game_.mLampControll.MainRunHasStopped()) return;

    if (roll.IsFight() && game_.IsSpecial()) {
        Manager.Enter<State_OASub>(game_);
    } else {
        game_.mLampControll.ShowWinLamp();
        Manager.Enter<State_ScoreBoard>(game_);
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
    game_.mLampControll.ShowWinLamp();
    PlayCue(Cue::Award_Rotation);
    PlayCue(Cue::Char_Wukoun_Win, CharacterOf(game_.MainLight()));
    After(kUntilPrizeVocal, [this] { PlayCue(Cue::Vocal_2Peat, ToInt(game_.AwardKind) - ToInt(GameType::二連)); });
    After(kUntilPrizeVocal + kPrizeVocal, [this] {
        game_.AwardWordRotation->SetActive(false);
        Manager.Enter<State_ScoreBoard>(game_);
    });
}

void State_ScoreBoard::Start() {
    game_.mScoreBoardController->OpenScoreBoard();
    PlayCue(Cue::MainLight);
    After(kUntilResultVocal, [this] { PlayCue(Cue::Vocal_RedWukoun, game_.MainLight() - 1); });
    After(kBoardOpen, [this] { game_.mScoreBoardController->CloseScoreBoard(); });
    After(kBoardState, [this] { game_.ShowResult(); });
}

}  // namespace gh::eastward_trek
