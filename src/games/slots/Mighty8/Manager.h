// Mighty8: nine cells that stop in a random order, with awards for symbols counted anywhere.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/Mighty8/Rules.h"
#include "games/slots/classic/ClassicSlot.h"
#include "lobby/HistoryPage.h"

namespace gh::mighty8 {

// What the records window shows of a round.
HistoryRound ReadRecord(const HistoryRow& row);

GH_ENUM(Mighty8_Song, None);
GH_ENUM(Mighty8_Sound, None, Mighty8_Any7Bingo, Mighty8_NineStrange, Mighty8_NormalBingo, Mighty8_Spin,
        Mighty8_SpinStop, Mighty8_MegaWin, Mighty8_Rollstart, Mighty8_Win);

// Spins since the last any-seven and nine-different awards, as the last broadcast told them.
struct MissCounters : Shared<MissCounters> {
    int any7NotLotteryTimes = 0;
    int nineStrangeNotLotteryTimes = 0;
};

class Mighty8_QvGM_Test : public classic::ClassicSlot {
public:
    Mighty8_QvGM_Test();

    Ref<Text> any7_Last;
    Ref<Text> nineStrange_Last;

    void OnStart() override;
    void 關閉中獎動畫() override;
    // The number beside the reels of a line that the award art marks as won; the others are hidden.
    bool LineNumberShown(int line) const { return std::ranges::count(numberedLines_, line) > 0; }

private:
    Outcome Evaluate(const Board& board) override { return CalAllBingoLines(board, stake); }
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;
    void ShowWins() override;

    void ShowCounters(int any7, int nineStrange);
    void BlurAwardCells();

    std::vector<std::pair<int, int>> blurredOnLines_;  // cell and symbol
    std::vector<int> numberedLines_;
    bool IsNineDifferent() const { return classic::AllDifferent(reels->mResult); }
};

}  // namespace gh::mighty8
