// Wingdancer: three reels of flowers and insects on eight lines. A full board brings a bonus item that grows with the
// bet and, for one symbol alone, a share of the jackpot; the server now and then opens a series of paid spins whose
// wins are multiplied, each started by the player.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/Wingdancer/Rules.h"
#include "games/slots/classic/ClassicSlot.h"
#include "lobby/HistoryPage.h"
#include "slot/kit/ClipSteps.h"

namespace gh::wingdancer {

// What the records window shows of a round.
HistoryRound ReadRecord(const HistoryRow& row);

GH_ENUM(Wingdancer_Song, NormalGame, WingdancerGameBGM, MegaWin);
GH_ENUM(Wingdancer_Sound, None, RollStart, OtherBingo, OverAllBingo, RollStop, JPGameWin, WingdancerGameStart, BonusWin,
        WingdancerGameRollStop, ReelRoll);

// The bet base of the items and shares, the jackpot pool and its floor, as the seat and the rounds give them.
inline double BetBase() {
    return Round().JPGameMajorShow;
}

// What the pool shows: the pool, with the round's jackpot until that is counted into the win.
double ShownPool(double pool, double floor, double jackpot, double& previous, bool counted);

class Wingdancer_QvGM : public classic::ClassicSlot {
public:
    Wingdancer_QvGM();

    // --- Wired by the scene ---
    Ref<classic::AwardBoard> itemBoard;  // the bonus items, keyed by their awards
    Ref<Text> poolText;
    Ref<Node> seriesPanel;  // stands in for the line board while the bonus game runs
    // Its clips: "0", "1" and "2" bring it in for a multiplier of 3, 4 and 5, raising the background change and then
    // the entry's end; "End" takes it away, raising the exit's end.
    Ref<Animator> seriesAnim;
    ClipSteps seriesSteps;
    // Over the pool while a share of it is won; its clip's end closes the jackpot panel.
    Ref<Animator> jackpotShow;
    ClipSteps jackpotSteps;
    // On each item's row while it is won; its looping clip raises the end of a turn, which lets the score go on.
    std::array<Ref<Node>, kItemCount> itemGlows;
    ClipSteps itemSteps;
    Ref<Text> seriesSpins;
    Ref<Text> seriesFactor;
    Ref<classic::AwardBoard> lineBoard;
    Ref<Image> reelBack;  // takes the series' own colours, as does the backdrop

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    // Without the server (the test flag): a room of bet units 0.01 to 20 on up to eight lines and credit to play with;
    // each round then plays nine random symbols of the game's own.
    void UseTestRoom();
    // The spins of the series are paid rounds, which the player starts: the game is at rest between them.
    bool IsAtRest() const override;
    int PaidRounds() const override { return ClassicSlot::PaidRounds() + seriesSpinsPaid_; }
    void 押注變更() override;
    bool CheckBGM() override;
    // The numbers of the lines not played always show; those of the lines played are taken away by a bet change and
    // by the start of a round, and come back as the round's score begins.
    bool LineNumberShown(int line) const { return line > MainUser().LineCount || playedNumbersShown_; }

private:
    void Resume() override;
    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    Routine ShowSettlement() override { return {}; }  // the series is left when the next round starts
    bool SpinsByItself() const override { return false; }
    void LocalUpdate() override;
    void ShowSeries(bool on);
    // The backdrop and the reels' back of a series of this multiplier; 0 for the plain game.
    void ChangeBake(int multiplier);

    void StartRound() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void OnReelLanded(int reel) override;

    Routine ShowScore() override;
    // With `whileShown`, only while the win show runs.
    Routine CountTo(double win, bool whileShown = false);
    // The item lights up with its sounds as the score starts; 4 s after the lines' count it is zeroed.
    void BeginItem(int item);
    Routine ShowItem(int item);
    // The shown win counts on to the round's win while the panel shows.
    Routine ShowJackpot(int award);
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void 關閉中獎動畫() override;

    void RefreshItems();
    void RefreshLinePays();
    void Linelight() { playedNumbersShown_ = false; }
    void BingoNumberAnimReset() { playedNumbersShown_ = true; }

    bool playedNumbersShown_ = true;
    int award_ = 0;  // the round's full board
    double itemScore_ = 0;
    double jackpot_ = 0;
    bool jackpotCounted_ = true;
    double previousPool_ = 0;
    bool itemShowing_ = false;
    bool seriesEntered_ = false;
    int seriesSpinsPaid_ = 0;
    // A series taken up again counts one spin more than are left, as its panel first showed before the entry.
    int resumedLead_ = 0;
    std::array<float, kItemCount> itemX_{};  // where each item's amount rests
};

}  // namespace gh::wingdancer
