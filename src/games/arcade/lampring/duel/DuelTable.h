// A lamp-ring table whose show has a roll and a duel: the hero over the ring, the two strips of foes, the prize's name
// in its rays. `Roll` is the table's own roll, which says when the strips have stopped (`AwaitsRelease`), lets the
// held main run go on (`Release`) and says when nothing more is awaited (`HasEnded`). `Sound` is the table's cues, in
// which a voice opens and closes the bets and the last seconds tick.
#pragma once

#include "games/arcade/lampring/LampTable.h"
#include "games/arcade/lampring/duel/FightController.h"
#include "games/arcade/lampring/duel/UpSceneControl.h"

namespace gh {

// Seconds, from the start of the state they are in.
struct DuelShow {
    // Of the special run, before the main run.
    float specialRun;
    // Until the first further run; between two; after the last, until the prize's name.
    float firstSubRun, subRun, afterSubRuns;
    // From the prize's name to its call, and from the call on to the score board.
    float untilPrizeCall, prizeCall;
    // From the score board to the call of the main lamp, to the board's close, and to the result.
    float untilResultCall, boardOpen, boardShown;
    // The prize's name plays its opening clip again as it turns in.
    bool replaysPrizeWord = false;
};

template <class Game, class Result, class Roll, class Sound>
class DuelTableOf : public LampTableOf<Game, Result> {
public:
    using Kind = typename LampTableOf<Game, Result>::Kind;

    DuelTableOf() {
        this->cues = {.pleaseBet = Sound::Vocal_PleaseBet,
                      .stopBet = Sound::Vocal_StopBet,
                      .lastSeconds = Sound::Time5,
                      .timeUp = Sound::Time0};
    }

    Ref<Roll> mRollController;
    Ref<FightController> mFightController;
    Ref<UpSceneControl> mUpSceneControler;
    Ref<Node> AwardWordRotation;

    bool IsSpecial() const { return this->AwardKind > Kind::一般獎; }
    // The special run comes first: for a special prize that comes without the open-prize flag.
    bool HasSpecialRun() const { return IsSpecial() && !this->result.OpenPrizeType; }
    int MainLight() const { return this->result.MainLight(); }
    // Lets the main run slow down, and the roll end.
    void ReleaseMainRun() {
        this->mLampControl.FirstRunContinue();
        mRollController->Release();
    }

    void ResetArt() override {
        LampTableOf<Game, Result>::ResetArt();
        mFightController->Close();
        AwardWordRotation->SetActive(false);
    }

    void OnBetTime() override {
        this->mLampControl.BetLightSwitch(false);
        mUpSceneControler->mMonKeyState = MonkeyState::ToNomal;
    }

    void OnCreate() override {
        TableGame::OnCreate();
        mFightController->KnockedOut.Subscribe(*this, &DuelTableOf::ReleaseMainRun);
    }
};

}  // namespace gh
