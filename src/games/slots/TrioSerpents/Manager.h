// TrioSerpents: five lines, dragons three cells tall that multiply, jackpots for nine of them, and a wheel game for a
// scatter on each reel. A win is final at once: the round waits for no count-up and no celebration.
#pragma once

#include <map>

#include "core/ui/MoneyController.h"
#include "games/history/HistoryRound.h"
#include "games/slots/TrioSerpents/SpinWheel.h"
#include "games/slots/TrioSerpents/Strip.h"
#include "games/slots/classic/ClassicSlot.h"
#include "lobby/HistoryPage.h"
#include "slot/kit/SlotGame.h"

namespace gh::trio_serpents {

// The log's line of a winning line: its name, its award, what it is multiplied by and its win.
std::string LineLog(const Win& win, const Board& board);
// "MINOR", "MAJOR" or "GRAND".
Phrase JackpotName(int jackpot);
// What the records window shows of a round.
HistoryRound ReadRecord(const HistoryRow& row);

class TrioSerpents_QvGM : public SlotGame {
public:
    TrioSerpents_QvGM();

    Ref<SpinWheel> wheel;
    Ref<MoneyController> coins;
    std::array<Ref<Text>, kDragons.size()> JPScoreText;
    // Over each reel: lights up in the dragon's colour as a full column of dragons lands, and stays through the line
    // show until the next spin.
    std::array<Ref<Node>, classic::kSide> dragonColumns;

    void OnStart() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;

private:
    void ShowFirstBoard() override;
    void Resume() override;
    Routine BeforeSpin() override;

    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    // The stay before the score is counted from the roll-end mark, which the stop sequence sets a moment after it tells
    // the last reel to stop (at once on a stop of all together), not from the reels' coming to rest.
    bool ReelsAtRest() const override { return rollEnded_; }
    void StopAllAtOnce();
    Routine ShowLanding(int reel);
    Routine MoneyBuild(int reel);
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int) override {}
    bool IsAllDragons(int reel) const;
    void PlayDragonColumn(int reel);
    void HideDragonColumns();
    bool ChainsScatters(int reel) const;

    Routine ShowScore() override;
    void PlaySpecialWin();
    Routine PlayWheel(bool resumed);
    Routine WaitDragonServer(SpinWheel::PlayMode mode);

    void UPdateJP();

    bool ResetSpinGame = false;  // an unfinished wheel game is to be taken up
    bool rollEnded_ = true;      // the stop sequence of this roll is through
    RunningStrip strip_;
    std::array<std::map<int, int>, classic::kSide> passerParts_;  // the slice each running picture shows, by its number
};

}  // namespace gh::trio_serpents
