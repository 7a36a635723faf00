// Goalfest2022's manager. Between the table's betting and its result it runs the lamp show and the kicks:
//
//     State_OpenAward -> (State_OASub, for the shoot light and all prizes) -> State_ScoardBoard
#pragma once

#include "games/arcade/Goalfest2022/Rules.h"
#include "games/arcade/Goalfest2022/SoccerShow.h"
#include "games/arcade/TableGame.h"
#include "games/arcade/WinTiers.h"
#include "games/arcade/lampring/LampControll.h"
#include "games/arcade/lampring/ResultProcessor.h"
#include "games/arcade/lampring/ScoreBoardController.h"
#include "games/arcade/panel/HistoryManager.h"

namespace gh::goalfest2022 {

using ResultEditor = ResultEditorOf<RtBaseGame>;

class QvGM : public TableGame {
public:
    QvGM();

    LampControll mLampControll;
    Ref<Node> AwardObject;
    Ref<ScoreBoardController> mScoreBoardController;
    Ref<SoccerPlayerControl> mSoccerPlayerController;
    Ref<SoccerControl> mSoccerControl;
    Ref<SceneTransitions> mSceneTransitions;
    Ref<HistoryManager> mHistoryManager;
    Ref<ResultEditor> mResultEditor;
    // The tiers of a win, over the result plane.
    Ref<Node> YouWinBoard;

    // The round being shown. The kind is None when there is nothing that could be.
    RtBaseGame result;
    GameType AwardKind = GameType::None;

    // The all-prize marks go round the ring, from the lamp after this one back to it.
    void AllPrizesChangeLamp(int lamp);
    // Lights the won lamps with the effect of the prize: a special lamp its own, the others that of the kind, and
    // all prizes leave their marks on.
    void ShowWinLamp();

    void ResetArt() override;
    void ShowHistory(const std::vector<HistoryInfo>& recent) override;
    void OnBetTime() override;
    void OnBetFrame() override;
    void OnAllBetsIn() override;
    void OpenAward() override;
    std::vector<int> WinningFields() const override { return result.WinningFields(); }
    void OnResult() override;
    void OnAfterCount(float waited) override;
    double WorkOutWin() const override;

    void OnCreate() override;

private:
    void WriteSaveInfo();
    void RandomHistory();
    Routine ChangeAllPrizesMagnification(int lamp);
    void WinLampFx(int lamp, bool special);

    RoutineHandle marks_;
    bool transitionShown_ = false;
};

void BuildScene(Node& scene);

}  // namespace gh::goalfest2022
