#include "games/arcade/Goalfest2022/States.h"

#include "games/arcade/CountDownEvent.h"
#include "games/arcade/Goalfest2022/Manager.h"
#include "games/arcade/Goalfest2022/MusicMessage.h"

namespace gh::goalfest2022 {
namespace {

// Seconds.
constexpr float kShootLightWinLamps = 4;
constexpr float kAllPrizesMarks = 2.5f;
constexpr float kAllPrizesKick = 8;
constexpr float kAllPrizesWinLamps = 12;
constexpr float kAwardTime = 1;
constexpr float kPlayerPose = 0.5f;
constexpr float kNormalBoard = 1.2f;
constexpr float kVocalAfterBoard = 0.5f;
constexpr float kAfterBoardCloses = 2;

}  // namespace

void State_OpenAward::Start() {
    LogDebug("Goalfest2022_OpenAward");
    MusicMessage::LampBGM();
    game_.AwardObject->SetActive(true);
    if (game_.AwardKind == GameType::Normal) {
        game_.mLampControll.FirstLampTime();
    } else {
        game_.mLampControll.SpecialLampTime();
    }
}

void State_OpenAward::Update(float) {
    // An ordinary prize's light is never held.
    if (game_.AwardKind == GameType::Normal) game_.mLampControll.FirstRunContinue();
    if (!game_.mLampControll.MainRunHasStopped()) return;
    MusicMessage::LightUp_Main();
    if (game_.AwardKind != GameType::Normal) {
        Manager.Enter<State_OASub>(game_);
        return;
    }
    game_.ShowWinLamp();
    game_.mSoccerPlayerController->mCharacterState = CharacterState::ToOpenAward;
    Manager.Enter<State_ScoardBoard>(game_);
}

void State_OASub::Start() {
    float firstRunTime = kShootLightWinLamps;
    if (game_.AwardKind == GameType::ShootLight) {
        game_.mSoccerPlayerController->mCharacterState = CharacterState::ToOpenAward;
    } else {
        firstRunTime = kAllPrizesWinLamps;
        After(kAllPrizesMarks, [this] { game_.AllPrizesChangeLamp(game_.result.SpecialLamp()); });
        After(kAllPrizesKick, [this] { game_.mSoccerPlayerController->mCharacterState = CharacterState::ToOpenAward; });
    }
    After(firstRunTime, [this] { game_.ShowWinLamp(); });
    After(firstRunTime + kAwardTime, [this] { Manager.Enter<State_ScoardBoard>(game_); });
}

void State_ScoardBoard::Start() {
    const GameType kind = game_.AwardKind;
    const BoardTimes times = game_.result.ScoreBoardTimes();
    ScoreBoardController& board = *game_.mScoreBoardController;
    After(kPlayerPose, [this, kind, times] {
        game_.mSoccerPlayerController->mCharacterState = CharacterState::ToScoreBoard;
        if (kind == GameType::Normal) return;
        MusicMessage::Cheer(kind);
        MusicMessage::SpecialAwardWinBGM(times.waitLevel);
    });
    const int mainLight = game_.result.MainLight();
    After(kind == GameType::Normal ? kNormalBoard : times.wait, [&board, kind, mainLight] {
        MusicMessage::ScoreBoardSound(kind);
        board.OpenScoreBoard();
        if (kind == GameType::Normal) MusicMessage::MainLightVocal(mainLight);
    });
    if (kind != GameType::Normal && kind != GameType::AllPrize) {
        After(times.wait + kVocalAfterBoard, [mainLight] { MusicMessage::MainLightVocal(mainLight); });
    }
    After(times.wait + times.open, [&board] { board.CloseScoreBoard(); });
    After(times.wait + times.open + kAfterBoardCloses, [this] { game_.ShowResult(); });
}

}  // namespace gh::goalfest2022
