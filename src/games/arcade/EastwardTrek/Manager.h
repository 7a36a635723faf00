// EastwardTrek's manager. Between the table's betting and its result it runs the lamp show:
//
//     State_OpenAward -> (State_OASub, for a special prize won in a duel) -> State_ScoreBoard
#pragma once

#include "games/arcade/EastwardTrek/RollController.h"
#include "games/arcade/TableGame.h"
#include "games/arcade/lampring/LampControll.h"
#include "games/arcade/lampring/ResultProcessor.h"
#include "games/arcade/lampring/ScoreBoardController.h"
#include "games/arcade/panel/HistoryManager.h"

namespace gh::eastward_trek {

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
    Ref<Node> FightNeverLoss;
    Ref<HistoryManager> mHistoryManager;
    Ref<ResultEditor> mResultEditor;

    // The round being shown. The kind is None when there is nothing that could be.
    RtBaseGame result;
    GameType AwardKind = GameType::None;

    bool IsSpecial() const { return AwardKind > GameType::一般獎; }
    // The last of the main result.
    int MainLight() const;
    // Lets the main run slow down, and the banker, player or tie picture settle.
    void ReleaseMainRun();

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
    void OnFrame() override;

private:
    void WriteSaveInfo();
    void RandomHistory();
};

void BuildScene(Node& scene);

}  // namespace gh::eastward_trek
