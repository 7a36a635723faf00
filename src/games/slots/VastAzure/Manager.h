// VastAzure: twenty-five lines under the sea, where sharks, turtles and nines pay from two, a killer-whale wild
// doubles its line, and shells pay by the reels that show them. Shells on three reels open the shell pick: two of five
// shells reveal the extra free games and the extra multiplier that make the server's totals, and free games follow;
// shells on three reels in a free game bring 15 more.
#pragma once

#include "engine/motion/Animator.h"
#include "games/history/HistoryRound.h"
#include "games/slots/VastAzure/Rules.h"
#include "lobby/HistoryPage.h"
#include "slot/kit/PickBoard.h"
#include "slot/kit/SlotGame.h"

namespace gh::vast_azure {

class VastAzure_QvGM_Test : public SlotGame {
public:
    VastAzure_QvGM_Test();

    Ref<PickBoard> shells;     // the shell pick
    Ref<Node> shellTotals;     // the free games and multiplier that the picks add up, above the shells
    Ref<Text> totalSpinsText;  // its two figures
    Ref<Text> totalRateText;
    Ref<Text> countText;  // the last five seconds of a pick
    // Plays once the settlement has closed; the free game's box and backdrop stay until it ends.
    Ref<Animator> freeGameTitle;

    void OnCreate() override;
    void OnStart() override;
    // The developer's room without a server: bet units 1 to 25 on all twenty-five lines, and credit to play with.
    void UseTestRoom();
    void 關閉中獎動畫() override;
    void 押注變更() override;
    // The number beside a played line shows, except that a win show leaves only those of its winning lines, until the
    // next round starts or the bet changes.
    bool ShowsLineMark(int line) const;
    std::optional<Tap> NextFeatureTap() const override;

private:
    // The developer's room plays fifteen symbols drawn at random, never a shell, in the server's place.
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void StartRound() override;
    void ReelRoll() override;
    void QuickResult() override;
    Routine ReelStop() override;
    void OnReelTakesStop(int reel);

    void ShowWins() override;
    Routine ShowFeatures() override { return {}; }
    // A free spin goes out only as auto play goes on or the player presses the button, as a paid one does.
    bool SpinsByItself() const override { return false; }
    Routine Celebrate() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

    // A free game is taken up whenever the server still runs one, also once its last spin has gone out: the next
    // round's start then closes it with its settlement.
    void Resume() override;
    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    Routine ShowSettlement() override;
    Routine PlayFreeGameTitle();

    // --- Shells.cpp ---
    Routine PlayShellPick();
    Routine CountDown(double until);
    Routine AddAward(ShellAward award);
    Routine RollUp();
    void ShowTotals(int spins, int rate);

    int shellReels_ = 0;  // of the spin on the reels
    int pickSpins_ = 0;   // the pick's totals, its awards added
    int pickRate_ = 0;
    int shownSpins_ = 0;  // and as they roll up
    int shownRate_ = 0;
    int secondShellReel_ = 0;  // the reels after it are held
    int shellReelsStopped_ = 0;
    bool winMarks_ = false;  // only the winning lines' numbers show
    bool titlePlaying_ = false;
    bool bannerClosed_ = false;
};

// What the records window shows of one of its records.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::vast_azure
