/*
 * Runs the end of a lamp round as a chain of timed states. The award state waits for the lamp run
 * to stop; an ordinary prize then goes straight to the score board state, the others first through
 * one that times the kick and the won lamps. The score board state poses the player, opens and
 * closes the board, and has the game show its result. All three steer the player only by setting
 * its state, which it takes in on its own next frame.
 */
#include "games/arcade/Goalfest2022/States.h"

#include "games/arcade/CountDownEvent.h"
#include "games/arcade/Goalfest2022/Manager.h"
#include "games/arcade/Goalfest2022/MusicMessage.h"

namespace gh {
namespace {

using goalfest2022::CharacterState;
using goalfest2022::QvGM;
using Kind = goalfest2022::GameType;
namespace MusicMessage = goalfest2022::MusicMessage;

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

template <>
void State_OpenAwardOf<QvGM>::Start() {
    LogDebug("Goalfest2022_OpenAward");
    MusicMessage::LampBGM();
    game_.AwardObject->SetActive(true);
    if (game_.AwardKind == Kind::Normal) {
        game_.mLampControl.FirstLampTime();
    } else {
        game_.mLampControl.SpecialLampTime();
    }
}

template <>
void State_OpenAwardOf<QvGM>::Update(float) {
    // An ordinary prize's light is never held.
    if (game_.AwardKind == Kind::Normal) game_.mLampControl.FirstRunContinue();
    if (!game_.mLampControl.MainRunHasStopped()) return;
    MusicMessage::LightUp_Main();
    if (game_.AwardKind != Kind::Normal) {
        Manager.Enter<State_OASubOf<QvGM>>(game_);
        return;
    }
    game_.ShowWinLamp();
    game_.mSoccerPlayerController->mCharacterState = CharacterState::ToOpenAward;
    Manager.Enter<State_ScoreBoardOf<QvGM>>(game_);
}

template <>
void State_OASubOf<QvGM>::Start() {
    // Counted from the start of this state, the shoot light kicks at once, shows the won lamps at
    // 4 seconds and moves on at 5. The other branch changes lamps at 2.5, kicks at 8, shows the
    // won lamps at 12 and moves on at 13.
    float firstRunTime = kShootLightWinLamps;
    if (game_.AwardKind == Kind::ShootLight) {
        game_.mSoccerPlayerController->mCharacterState = CharacterState::ToOpenAward;
    } else {
        firstRunTime = kAllPrizesWinLamps;
        After(kAllPrizesMarks, [this] { game_.AllPrizesChangeLamp(game_.result.SpecialLamp()); });
        After(kAllPrizesKick, [this] { game_.mSoccerPlayerController->mCharacterState = CharacterState::ToOpenAward; });
    }
    After(firstRunTime, [this] { game_.ShowWinLamp(); });
    After(firstRunTime + kAwardTime, [this] { Manager.Enter<State_ScoreBoardOf<QvGM>>(game_); });
}

template <>
void State_ScoreBoardOf<QvGM>::Start() {
    const Kind kind = game_.AwardKind;
    const goalfest2022::BoardTimes times = game_.result.ScoreBoardTimes();
    ScoreBoardController& board = *game_.mScoreBoardController;
    // The delay also keeps an ordinary prize's kick: that state was set just before this one
    // began, and setting the next at once would overwrite it before the player saw it.
    After(kPlayerPose, [this, kind, times] {
        game_.mSoccerPlayerController->mCharacterState = CharacterState::ToScoreBoard;
        if (kind == Kind::Normal) return;
        MusicMessage::Cheer(kind);
        MusicMessage::SpecialAwardWinBGM(times.waitLevel);
    });
    const int mainLight = game_.result.MainLight();
    // With a wait of 3 and an open time of 4, a special prize's board opens at 3, closes at 7 and
    // gives way to the result at 9. An ordinary one opens at 1.2 but closes by the same sum.
    After(kind == Kind::Normal ? kNormalBoard : times.wait, [&board, kind, mainLight] {
        MusicMessage::ScoreBoardSound(kind);
        board.OpenScoreBoard();
        if (kind == Kind::Normal) MusicMessage::MainLightVocal(mainLight);
    });
    if (kind != Kind::Normal && kind != Kind::AllPrize) {
        After(times.wait + kVocalAfterBoard, [mainLight] { MusicMessage::MainLightVocal(mainLight); });
    }
    After(times.wait + times.open, [&board] { board.CloseScoreBoard(); });
    After(times.wait + times.open + kAfterBoardCloses, [this] { game_.ShowResult(); });
}

}  // namespace gh
