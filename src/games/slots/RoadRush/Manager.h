// RoadRush: nine paths on five reels, each judged from both ends with the server's multiplier for that path and side,
// and scatters that pay in runs of reels from either edge. A lamp at each end of every path lights with its win. The
// round is the machine hall's older one: the win counts up for two seconds at most, one in auto play, the server is
// told the round is over as the count ends, and the next round waits while the room is busy.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/RoadRush/Rules.h"
#include "lobby/HistoryPage.h"
#include "slot/kit/SlotGame.h"

namespace gh::road_rush {

class RoadRush_ResultEditor;

// The lamps of one end of the paths, each with the path's win from that end beside it.
struct LampSide {
    std::vector<Ref<Node>> lamps;
    std::vector<Ref<Text>> wins;
};

class RoadRush_QvGM : public SlotGame {
public:
    RoadRush_QvGM();

    void OnStart() override;
    void BuildScene(Node& scene);
    // The developer's room without a server: bet units 1 to 5, nine lines, and every prize at 10.
    void UseTestRoom();

    Judgement judgement;
    LampSide left, right;
    Ref<RoadRush_ResultEditor> ResultEditor;  // hand-made boards, played while the results are not real
    Ref<Text> winTip;
    // Over each cell: a lit wild plays "WildBingo" on it, a lit scatter "ScatterBingo".
    std::vector<Ref<Node>> specialIcons;
    Ref<Node>
        mVirPanel;  // the developer's calculator, there while the results are not real; PageDown shows or hides it

    // A tap in the idle state spins, in the reel state stops the reels at once (one stop a round), and in the win
    // show ends the count-up.
    void 點擊命令() override;
    // Auto play goes on while the credit covers a spin; a bet above the room's limit ends counted auto play, but not
    // endless auto play, which then spins even on a credit too short.
    bool CheckAutoContinue() override;
    // A line count changed in the idle state moves the lit lamps with it.
    void 押注變更() override { Linelight(); }
    // Only the celebration closes: the win's lit cells, paths and tags stay up, through a jackpot's show too, until
    // the next round starts.
    void 關閉中獎動畫() override { Slot_QvGM_Base::關閉中獎動畫(); }

private:
    void ShowFirstBoard() override;
    void OnIdle() override;
    void StartRound() override;
    Routine WaitServer() override;
    Outcome Evaluate(const Board& board) override;
    void OnReelLanded(int reel) override;
    // The win show's wait starts once the last reel has been told to stop, not once it has landed.
    bool ReelsAtRest() const override;
    Routine ShowScore() override;
    std::optional<bool> GameEndAfterScore() const override { return std::nullopt; }
    void CelebratAnim_Start(int type, float seconds, double win) override;

    // The lamps of the paths played are on, the others off. Through the win show only a winning path's lamps are on,
    // with its win beside them; the idle state lights the played ones again.
    void Linelight();
    void ShowLamps();
    void LampsOff();
    // One tick of the count-up: a tenth of a credit unit while the shown win is below the client's total.
    void CountStep();

    Routine WatchPanelKey();

    // A tap in the win show: its time is up. Before the show has begun, it also skips the lamps and the sounds.
    bool showTapped_ = false;
    // The round plays a developer's board: its wild runs draw their multipliers, and it pays what it is judged.
    bool developersBoard_ = false;
};

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::road_rush
