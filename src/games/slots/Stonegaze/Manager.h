// Stonegaze: five reels of 3, 3 and 3 to 7 cells whose ways pay the total bet, cash on the winning symbol's cells,
// jackpot boxes on the last reel, free games of 7, 10 or 15 rounds, a bought game on full reels and five bet levels.
#pragma once

#include "engine/motion/Animator.h"
#include "games/slots/Stonegaze/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/IdleSong.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/SingleBetGame.h"

namespace gh::stonegaze {

class Stonegaze_QvGM : public SingleBetGame {
public:
    Stonegaze_QvGM();

    Ref<BuyPanel> indepMgr;
    Ref<Text> wayNum;  // the ways of the round, counted up as reels grow
    Ref<Animator> levelPanel;
    Ref<Text> levelText, levelPayout;  // the bet level, and its highest extra payout
    Ref<LampRow> levelLamps;
    std::array<Ref<Animator>, 4> jpBoarder;  // over the jackpot bar's places, Mini first
    Heights reelCount{3, 3, 3, 3, 3};
    int waysCount = 243;
    bool isReelChange = false;

    void OnStart() override;
    bool CheckBGM() override;
    void 押注變更() override;

    // The level of the current bet unit, 0 to 4.
    static int SetStonegazeLevel();
    // Mini to Grand at the current bet unit.
    static double JackpotPrize(Stonegaze_Jackpot kind);

private:
    void ShowFirstBoard() override;
    void OnIdle() override;
    void SendBet() override;
    double CreditDeducten() override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;
    Routine AwardShow();
    Routine FrameInTurn(Cells cells);
    void JackpotAppear(int cell);
    Routine JackpotVibration(Stonegaze_Jackpot kind);
    Routine ScatterAward();
    Routine OpenFreeGame() override;

    void SetReelCount(const Heights& heights);
    void ShowWays(int ways);
    void ShowLevel();
    void OpenLevel();
    void CloseLevel();

    std::vector<double> cash_;   // StrongroomResult: each cell's cash this round
    std::vector<int> jackpots_;  // the jackpot of each cell of reel 4
    int shownWays_ = 243;
    int shownLevel_ = -1;
    IdleSong idleSong_;
    RoutineHandle levelHint_;
    bool levelOpen_ = false;
};

void BuildScene(Node& scene);

}  // namespace gh::stonegaze
