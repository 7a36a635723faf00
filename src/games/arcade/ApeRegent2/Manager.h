// ApeRegent2's manager. Between the table's betting and its result it runs the lamp show:
//
//     State_OpenAward -> (State_OASub, for a special prize after a duel) -> State_ScoreBoard
#pragma once

#include "games/arcade/ApeRegent2/ResultProcessor.h"
#include "games/arcade/ApeRegent2/RollController.h"
#include "games/arcade/TableGame.h"
#include "games/arcade/lampring/LampControll.h"
#include "games/arcade/lampring/ScoreBoardController.h"
#include "games/arcade/panel/HistoryManager.h"

namespace gh::ape_regent2 {

class QvGM : public TableGame {
public:
    QvGM();

    LampControll mLampControll;
    Ref<Node> AwardObject;
    Ref<RollController> mRollController;
    Ref<FightController> mFightController;
    Ref<ScoreBoardController> mScoreBoardController;
    Ref<UpSceneControll> mUpSceneController;
    Ref<Node> AwardWordRotation;
    Ref<HistoryManager> mHistoryManager;
    Ref<ResultEditor> mResultEditor;
    // The main lamp and the win, on the result plane.
    Ref<Node> YouWinBoard;
    ResultProcessor GetResultProc;

    // The round being shown. The kind is None when there is nothing that could be.
    RtBaseGame result;
    GameType AwardKind = GameType::None;

    bool IsSpecial() const { return AwardKind > GameType::一般獎; }
    int MainLight() const { return result.MainLight(); }
    // The special run comes first: for a special prize without the open-prize flag, which is also a super round.
    bool HasSpecialRun() const { return IsSpecial() && !result.OpenPrizeType; }
    // Lets the main run slow down, and the roll end.
    void ReleaseMainRun();
    // The bet song of the table's number.
    static void PlayRandomBetMusic();

    void ResetArt() override;
    void ShowHistory(const std::vector<HistoryInfo>& recent) override;
    void OnBetTime() override;
    void OnBetFrame() override;
    void OnAllBetsIn() override;
    void OpenAward() override;
    std::vector<int> WinningFields() const override { return result.WinningFields(); }
    void OnResult() override;
    void OnCountUp() override;
    double WorkOutWin() const override;

    void OnCreate() override;

private:
    void WriteSaveInfo();
    void RandomHistory();
};

void BuildScene(Node& scene);

}  // namespace gh::ape_regent2
