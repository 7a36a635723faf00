// What every table of the ring of 26 holds and does around its show: the ring, the boards, the strip of results, the
// round being shown, and the step from the closed bets into the show's first state. `Game` is the table itself.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "core/SysManager.h"
#include "engine/Input.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/TableGame.h"
#include "games/arcade/TableSteps.h"
#include "games/arcade/lampring/LampControl.h"
#include "games/arcade/lampring/LampStates.h"
#include "games/arcade/lampring/ResultProcessor.h"
#include "games/arcade/lampring/ScoreBoardController.h"
#include "games/arcade/panel/HistoryManager.h"

namespace gh {

template <class Game, class Result>
class LampTableOf : public TableGame {
public:
    using Kind = typename decltype(std::declval<const Result&>().AwardKind())::value_type;
    using ResultEditor = ResultEditorOf<Result>;

    LampControl mLampControl;
    Ref<Node> AwardObject;
    Ref<ScoreBoardController> mScoreBoardController;
    Ref<HistoryManager> mHistoryManager;
    Ref<ResultEditor> mResultEditor;

    // The round being shown. The kind is None when there is nothing that could be.
    Result result;
    Kind AwardKind = Kind::None;
    // The fields staked light their lamps as the bets are all in, before a refused player's stakes are cleared and
    // before a fast table's result; otherwise as the show begins, from the stakes that take part in it.
    bool betLightsWithAllBetsIn = false;

    // Every show's pieces put away, and the editor's next result made ready.
    void ResetArt() override {
        CountDownEvent::Instance().StopAllCountDown();
        mScoreBoardController->SetClose();
        mLampControl.board->ResetLamp();
        AwardObject->SetActive(false);
        if (!Sys().IsRealResult) mResultEditor->Next();
    }

    std::vector<int> WinningFields() const override { return result.WinningFields(); }

    // Key H fills the strip with made-up rounds.
    void OnBetFrame() override {
        if (MakesUpHistory() && Input::KeyDown(Key::H)) RandomHistory();
    }

    // The round to show: the server's or, with the setting IsRealResult off, the editor's.
    void OnAllBetsIn() override {
        result = Sys().IsRealResult ? RealResult() : TestResult();
        AwardKind = result.AwardKind().value_or(Kind::None);
        if (betLightsWithAllBetsIn) mLampControl.BetLightSwitch(true);
    }

    // A result that cannot be shown goes straight to the count, with a warning.
    void OpenAward() override {
        if (AwardKind == Kind::None) {
            LogWarning("The result cannot be shown: {}", Unshowable());
            return ShowResult();
        }
        if (!betLightsWithAllBetsIn) mLampControl.BetLightSwitch(true);
        WriteSaveInfo();
        _s.template Enter<State_OpenAwardOf<Game>>(static_cast<Game&>(*this));
    }

protected:
    // With TsetStaticVar on, a developer sees a room of its own with these bet units until the server's settings come,
    // and counts the bet time down here: betting closes when that count ends.
    void UseTestRoom(const std::string& betUnits) {
        if (TsetStaticVar) SeedTestRoom(betUnits);
        followsServerClock = !TsetStaticVar;
    }

    virtual Result RealResult() = 0;
    // An empty result, which cannot be shown, when the editor has none.
    virtual Result TestResult() {
        mResultEditor->Save();
        const Result* test = mResultEditor->Current();
        return test ? *test : Result();
    }

    virtual bool MakesUpHistory() const { return TsetStaticVar; }
    virtual void RandomHistory() = 0;

    // Fills the boards and plans the runs of `result`, as its show starts.
    virtual void WriteSaveInfo() = 0;
    // What the warning says of a result that cannot be shown.
    virtual std::string Unshowable() const {
        return fmt::format("prize {}, {} main and {} further lamps", ToInt(result.gameType), result.mainResult.size(),
                           result.subResult.size());
    }
};

// The first lamp of a round's record, or 0.
inline int FirstOf(const std::vector<int>& lamps) {
    return lamps.empty() ? 0 : lamps.front();
}

}  // namespace gh
