// Rapidora's manager. Between the table's betting and its result it runs the lamp show:
//
//     State_OpenAward -> State_OASub (shoot light, big three, big four, grand)   -> State_ScoardBoard
//                     -> State_OpenBonus (bonus, bingo, lottery)                  ->
//
// An ordinary prize goes from the main run straight to the score board.
#pragma once

#include "games/arcade/Rapidora/Boards.h"
#include "games/arcade/Rapidora/HistoryStrip.h"
#include "games/arcade/Rapidora/LampEffects.h"
#include "games/arcade/Rapidora/Rules.h"
#include "games/arcade/TableGame.h"
#include "games/arcade/lampring/LampControl.h"
#include "games/arcade/lampring/ResultProcessor.h"

namespace gh {
class Slot_ArtWinController;
}

namespace gh::rapidora {

using ResultEditor = ResultEditorOf<RtBaseGame>;

class QvGM : public TableGame {
public:
    QvGM();

    LampControl mLampControl;
    Ref<LampEffectController> mLampEffectController;
    Ref<Node> AwardObject;
    Ref<ScoreBoard> mScoreBoardController;
    Ref<SpinAwardBoard> mSpinAwardBoardController;
    Ref<BonusBoard> mBonusBoardController;
    Ref<BonusDisplay> mBonusDisplay;
    Ref<HistoryStrip> mHistoryManager;
    Ref<ResultEditor> mResultEditor;
    Ref<Slot_ArtWinController> mArtWinController;

    // The round being shown. The kind is None when there is nothing that could be.
    RtBaseGame result;
    GameType AwardKind = GameType::None;
    LampPlan plan;

    // The lamps lit at the end of the prize's show, in the way its kind lights them.
    void ShowWinLamp();
    std::vector<int> WinLampsOfTheShow() const;

    void ResetArt() override;
    void ShowHistory(const std::vector<HistoryInfo>& recent) override;
    void OnBetTime() override;
    void OnResultIn() override;
    void OnAllBetsIn() override;
    void OpenAward() override;
    std::vector<int> WinningFields() const override { return result.WinningFields(); }
    void OnResult() override;
    // "YOU WIN" in place of the result's title while the win is celebrated.
    std::optional<TipStatus> ResultTip() const override { return celebrated_ ? TipStatus::YouWin : resultTip; }
    void OpenJackpot() override;
    double WorkOutWin() const override;

    void OnCreate() override;
    // With TsetStaticVar on, key H fills the strip with made-up rounds, whatever the round is doing.
    void OnFrame() override;

private:
    void WriteSaveInfo();
    void RandomHistory();

    bool celebrated_ = false;
};

// The round as the room stored it in state 3.
RtBaseGame RealResult();
void StoreResult(const GameData& round);

void BuildScene(Node& scene);

}  // namespace gh::rapidora
