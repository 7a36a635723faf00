// The steps of the lamp show of a table with a duel, for the states of `LampStates.h`. A table's States.cpp includes
// this, gives the show's own steps as functions of its namespace, found by their argument, and then instantiates the
// three states for itself:
//
//     const DuelShow& DuelShowOf(const QvGM&);         the timings
//     void OpenRoll(QvGM&, bool specialRun);           starts the roll beside the ring
//     void PlayPrizeWord(const QvGM&);                 the cues as the prize's name turns in
//     void PlayPrizeCall(const QvGM&);                 the call of the prize
//     void OnScoreBoardOpen(QvGM&);                    the board's own cues and clips
//     void PlayResultCall(const QvGM&);                the call of the main lamp
#pragma once

#include "base/Log.h"
#include "engine/motion/Animator.h"
#include "games/arcade/lampring/LampStates.h"
#include "games/arcade/lampring/duel/DuelTable.h"

namespace gh {

template <class Game>
void State_OpenAwardOf<Game>::Start() {
    Game& game = this->game_;
    LogDebug("State_OpenAward");
    game.AwardObject->SetActive(true);
    const bool specialRun = game.HasSpecialRun();
    if (specialRun) {
        game.mLampControl.SpecialLampTime();
        this->After(DuelShowOf(game).specialRun, [&game] { game.mLampControl.FirstLampTime(); });
    } else {
        game.mLampControl.FirstLampTime();
    }
    OpenRoll(game, specialRun);
    game.mUpSceneControler->mMonKeyState = MonkeyState::ToOpenAward;
}

template <class Game>
void State_OpenAwardOf<Game>::Update(float) {
    Game& game = this->game_;
    const auto& roll = *game.mRollController;
    if (!roll.IsFight() && roll.AwaitsRelease()) game.ReleaseMainRun();
    if (!roll.HasEnded() || !game.mLampControl.MainRunHasStopped()) return;

    if (roll.IsFight() && game.IsSpecial()) {
        this->Manager.template Enter<State_OASubOf<Game>>(game);
    } else {
        game.mLampControl.ShowWinLamp();
        this->Manager.template Enter<State_ScoreBoardOf<Game>>(game);
    }
}

template <class Game>
void State_OASubOf<Game>::Start() {
    Game& game = this->game_;
    const DuelShow& show = DuelShowOf(game);
    const int runs = game.mLampControl.SubLampCount();
    for (int run = 0; run < runs; ++run) {
        this->After(run == 0 ? show.firstSubRun : show.subRun * run, [&game] { game.mLampControl.SecondLampTime(); });
    }
    this->After(show.subRun * runs + show.afterSubRuns, [this] { ShowPrizeWord(); });
}

template <class Game>
void State_OASubOf<Game>::ShowPrizeWord() {
    Game& game = this->game_;
    const DuelShow& show = DuelShowOf(game);
    game.AwardWordRotation->SetActive(true);
    if (show.replaysPrizeWord) game.AwardWordRotation->template Get<Animator>().Play("AwardWordOpen");
    game.mLampControl.ShowWinLamp();
    PlayPrizeWord(game);
    this->After(show.untilPrizeCall, [&game] { PlayPrizeCall(game); });
    this->After(show.untilPrizeCall + show.prizeCall, [this, &game] {
        game.AwardWordRotation->SetActive(false);
        this->Manager.template Enter<State_ScoreBoardOf<Game>>(game);
    });
}

template <class Game>
void State_ScoreBoardOf<Game>::Start() {
    Game& game = this->game_;
    const DuelShow& show = DuelShowOf(game);
    game.mScoreBoardController->OpenScoreBoard();
    OnScoreBoardOpen(game);
    this->After(show.untilResultCall, [&game] { PlayResultCall(game); });
    this->After(show.boardOpen, [&game] { game.mScoreBoardController->CloseScoreBoard(); });
    this->After(show.boardShown, [&game] { game.ShowResult(); });
}

}  // namespace gh
