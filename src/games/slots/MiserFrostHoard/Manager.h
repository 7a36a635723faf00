// MiserFrostHoard: twenty-five lines without wilds, balls that carry values, stars that multiply them, respin
// sequences that the server sends whole with the spin that opens them, and a bought round. The round is the kit's
// played-back one; here is where this game differs.
#pragma once

#include "games/slots/MiserFrostHoard/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/IdleSong.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/PlayedBack.h"

namespace gh::miser_frost_hoard {

// A ball's level, 1 to 4, by its value after the stars.
int BallLevel(int value);

// What the star tree counts through a respin sequence: the stars it shows, and those it has seen on the reels up to
// each reel. A star that a respin step adds lights the tree as its own reel is let go, on top of what the tree shows.
struct StarTreeCount {
    int shown = 0;
    std::vector<int> upTo;

    // The round's own spin, with its stars on the reels up to each; the count is kept for a sequence only.
    void Spin(int stars, const std::vector<int>& starsUpTo, bool sequence);
    // A reel of a respin step is let go, with the step's stars in all and up to each reel: the count to light, or 0.
    int Release(int reel, int stars, const std::vector<int>& starsUpTo, int most);
};

class MiserFrostHoard_QvGM : public PlayedBackGame {
public:
    MiserFrostHoard_QvGM();

    Ref<BuyPanel> indepMgr;
    Ref<Animator> bigCoin;  // rises with the balls' levels, and rings a big line win
    Ref<LampRow> starTree;  // the stars that have landed, through a respin sequence

    // With the developers' test switch the game plays in a room of its own.
    void OnCreate() override;
    void OnStart() override;
    // The jackpots' sparkles never show over this game.
    void OnLateFrame() override;
    void QuickResult() override;
    const MiserAward& Award() const { return award_; }

private:
    // The respin steps that follow the spin, as the round store says; the boards that did not arrive whole are not
    // played.
    std::vector<Board> ResultBoards() const override;
    void OnIdle() override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    // At the two slower speeds the reels are let go one by one, a share of the speed's time apart, each with its stop
    // sound; at the faster ones all together. A quick stop lets them go without a sound.
    Routine ReelStop() override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    // A spin the testers' mixed panel draws to buy goes out bought, as if the buy button had been confirmed.
    Routine WaitServer() override;
    void SendBet() override;
    double CreditDeducten() override;
    void 局數計數() override;
    // The box counts the respin steps left.
    void LocalUpdate() override;
    // The respin steps left, as the server counts them.
    static int StepsLeft() { return Round().FreeGameRoundTotal - Round().FreeGameRound; }

    // A respin sequence is a series of the kit's played-back rounds, not a free game.
    void Resume() override {}
    Routine BeforeSpin() override;
    bool WonFreeSpins() const override { return false; }
    bool SpinsByItself() const override { return HasNextStep(); }
    bool NextSpinIsFree() const override { return HasNextStep(); }

    Routine ShowScore() override;
    // Once the lines' win is counted in, a press is taken no more until a celebration.
    Routine ShowLines();
    Routine ShowRespinSymbol(bool opening);
    Routine OpenRespin();
    Routine ShowBalls();
    Routine CloseRespin();
    // A spin's own win is celebrated from a big win up; a smaller one holds the round no longer. The respin
    // sequence's closing celebrates its total whatever its size.
    Routine CelebrateBigWin(double win);
    // The celebration stands its time or ends at the player's press, one still pending from the balls' show too; the
    // press that stopped the reels is left to the round's end.
    Routine StandCelebration(double win);
    void CelebratAnim_Start(int type, float seconds, double win) override;
    bool SkipClosesShow() const override { return false; }
    // The round ends a moment after its show, at once when the player has asked to skip.
    Routine HoldEnd() override;
    // The celebration's show closes as its time is up or a tap ends it.
    void CloseBigWin();
    void Settle();
    // The round's win over the reels while the client has found one, until the next spin.
    void ShowRoundWinText();
    // A symbol's standing loop, on a spin without a line.
    void Stand(int cell, bool on);
    void CoinBallAward(const char* clip);
    void CoinBallClose();
    // As a reel is let go, the tree counts the stars up to it: on the round's own spin those that have landed there, in
    // a respin step those the step adds up to it, on top of what it shows.
    void TreeStarAppear(int reel);
    // The step's balls pay: it holds six or more and no respin ball, or it is the last of its sequence.
    bool BallsPay() const;

    // A ball of 1 carries no figure on the reels, but writes it as it pays.
    void ShowBallValue(CellView& view, int value, int least = 2) const;
    // The respin sequence's dress: each symbol's respin picture, on the reels and running past, and the respin frame.
    void DressCell(CellView& view, int symbol) const;
    void DressPasser(int reel, int passer, int symbol) const;
    // In a respin step, a ball, star or respin ball that stays where the step before had it, or where a respin ball
    // was: it wears its held picture.
    bool HeldOver(int cell, int symbol) const;
    // In a respin step, the cell held a ball, star or respin ball in the step before, which stays on show.
    bool ShownBefore(int cell) const;
    void ShowRespinFrame(bool on);
    void ShowRespinFrame(int reel, bool on);
    // From the middle reel outward, the cells take their respin pictures.
    Routine ChangeToRespinArt();
    // The respin ball that drove the step turns into a ball.
    void TurnIntoBall(int cell);
    // From a sequence's first stored step on, the balls, stars and respin balls that the new step has where the step
    // before showed one stay on show as they were, over their turning reel, until it lands.
    void HoldShownOver();

    MiserAward award_;
    StarTreeCount tree_;
    Ref<Image> frame_;
    std::vector<Ref<Image>> reelFrames_;
    bool respinArt_ = false;        // the cells wear their respin pictures
    bool changedToRespin_ = false;  // from the opening's change into the respin pictures to the first respin step
    bool respinScreen_ = false;     // the respin backdrop is up, from the opening into the closing
    Cells turnedBalls_;             // respin balls shown as balls since their step was driven
    bool buyHidden_ = false;        // from a confirmed purchase until its round, or its respin sequence, is over
    std::vector<std::vector<int>> values_;
    double roundLocal_ = 0;
    FreeGameTracker respinCount_;
    IdleSong idleSong_;
    RoutineHandle quietAfterBalls_;
    bool silenced_ = false;    // the quiet song plays where a ball win had silenced the base game's
    bool paidAtSend_ = false;  // the purchase out has left the shown credit already
};

void BuildScene(Node& scene);

}  // namespace gh::miser_frost_hoard
