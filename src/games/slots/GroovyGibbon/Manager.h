// GroovyGibbon: three reels on one line, with three bet levels that the line count chooses. A reel may come to rest in
// its second position, which voids the line; the award it would have paid still flies in.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/GroovyGibbon/Rules.h"
#include "games/slots/classic/ClassicSlot.h"
#include "lobby/HistoryPage.h"

namespace gh::groovy_gibbon {

// What the records window shows of a round.
HistoryRound ReadRecord(const HistoryRow& row);

GH_ENUM(GroovyGibbin_Sound, SlotStart, SlotMid, WinBGM_01, Speed);
GH_ENUM(GroovyGibbin_Song, BGM_jp, BGM_01, BGM_02, BGM_03);

// The pay line through the middle of the window; each reel shows three rows.
const LineTable& OneLine();
// The window's nine cells, reel by reel from the top, for the six cells of a round: a reel in its second position has
// gone one row on, its line symbol above the line and the second one on it.
Board WindowOf(const Board& cells);

class GroovyGibbon_QvGM : public classic::ClassicSlot {
public:
    GroovyGibbon_QvGM();

    void OnCreate() override;
    // Without the server (the test flag): a room of bet units 1 to 15 on levels 1 to 3 and credit to play with; each
    // round then plays random cells of the game's own half a second after the start, and pays them itself.
    void UseTestRoom();
    Ref<classic::AwardBoard> payBoard;    // the current level's pays, by kind
    Ref<classic::AwardBoard> levelBoard;  // the three levels
    Ref<Node> awardFlight;                // the award's name and odds
    Ref<Node> awardNameImage;
    Ref<Text> awardName;
    Ref<Text> awardOdds;

    void OnStart() override;
    void OnFrame() override;
    void 押注變更() override;
    bool CheckBGM() override;

    int winAward = 0;
    int BetLine = 1;

private:
    void OnIdle() override;
    void SetRandomResult();
    Routine WaitServer() override;
    bool HasResult() const override;
    Board ResultBoard() const override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    Routine ShowScore() override;
    void ShowWins() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

    void RefreshBoards();
    void SetAward();
    void CLAward();
    // Moves the name and the odds along their curves to the places the award's key gives them.
    void CurvePlay();
    // The pay board's idle show, some seconds after a round without a win; the next round ends it.
    Routine MarqueeIdle();
    void MarqueeRest();
    // The current level lit on the level board, as the rounds leave it.
    void ShowLevel(bool shown);

    Board cells_;
    float flightTime_ = 2;   // past 1, the award stands still
    float marqueeTime_ = 0;  // the idle show's count-down
    bool levelShown_ = false;
    bool marqueeCountdown_ = false;
    RoutineHandle marqueeIdle_;
};

}  // namespace gh::groovy_gibbon
