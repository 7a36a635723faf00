// GalleryCaper2: fifty lines on a 5x5 window, a camera wild, strongrooms with values, blue thieves that take them,
// a respin in which the red thief collects and climbs, and free games. The round is the heist family's; here is where
// this game differs.
#pragma once

#include "games/slots/GalleryCaper2/BigWin.h"
#include "games/slots/GalleryCaper2/Respin.h"
#include "games/slots/GalleryCaper2/Rules.h"
#include "games/slots/heist/HeistGame.h"
#include "slot/kit/IdleSong.h"

namespace gh::gallery_caper2 {

class GalleryCaper2_QvGM : public heist::HeistGame {
public:
    GalleryCaper2_QvGM();

    void OnStart() override;

    // What a respin spin writes over the reels: on the last, the blue thieves' take with the red thief's whole take, 0
    // too; on another, the blue thieves' take when they took something, and nothing otherwise.
    static std::optional<double> RespinWinShown(bool last, double blue, double red);
    // What stands in for a stored board that is no real board: any symbol of the game on every cell, the specials too.
    static Board StandInBoard();

    BigWinLayers bigWin;  // set by the scene
    RespinLayers respinLayers;

private:
    const heist::Cast& TheCast() const override { return kCast; }
    // A stored board of more than twenty Js is no real board: random symbols stand in for it. Of a respin's boards
    // the first is shown.
    void ShowFirstBoard() override;
    HeistAward Judge(const Board& board, const std::vector<double>& values) const override;
    // Prize counts the boards of the respin, the first spin's included.
    int StepsSent() const override { return std::max(Round().Prize - 1, 0); }
    std::vector<double> ValuesSent() const override { return Round().SlotSymbolBonus; }
    // The calculator leaves every thief out, and counts the round's Bonus in thousandths, which nobody pays.
    double Uncovered(const HeistAward& award) const override { return award.Thieves(); }
    double OwnShare(const HeistAward& award) const override { return award.outcome.extra; }
    void RespinOver() override { Round().Prize = 0; }
    // A jackpot's show follows the spin that starts a respin and its first respin spin, and no later one: a kind that
    // the round store still holds then waits for the round after the respin.
    bool ShowsJackpot() const override { return HeistGame::ShowsJackpot() && Step() <= 1; }
    // The respin's broadcast carries its whole win as its Bonus.
    std::optional<double> StoredRespinWin() const override { return Round().Bonus; }
    bool ShowsLinesBeforeRespin() const override { return false; }
    bool StakeShownAtCount() const override { return HeistGame::StakeShownAtCount() || Round().Prize >= 1; }
    // Nor does such a spin count as one of auto play's.
    void 局數計數() override;

    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    // Some reel of this board is held for the scatters.
    bool HoldsForScatters() const;
    Routine ShowScore() override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    // A spin without a respin: its lines, or its steal, then the celebration; the spin that wins a free game and the
    // last free spin in steps of their own.
    Routine ShowPlainSpin() override;
    Routine ShowTriggerSpin();
    // Outside a free game only a win from the first celebrated kind on is celebrated and held for its time; a smaller
    // one holds nothing. The kind follows the round's win, and after a respin the show writes the respin's Bonus.
    Routine Celebrate() override;
    // The last free spin of a respin waits a while before the closing.
    Routine ShowFeatures() override;
    // The round's win stands over the reels from its score to the next spin, where the calculator found a win of its
    // own; a steal's alone writes nothing.
    void ShowRoundWinText();
    // Line wins and a scatter win take the values off the strongrooms until the next spin.
    void HideStrongroomValues();
    // On a respin spin what the blue thieves took; on the last, with the red thief's whole take.
    void ShowRespinWinText();
    // The symbols wear their respin pictures, at rest and on the running strips, from the respin's opening to its
    // closing.
    void WearRespinArt(bool on);
    // Five seconds without a spin, and the quiet music takes the place of the base game's until the next; after a
    // spin that won nothing the special symbols on the board play their idle loops.
    void OnIdle() override;
    // A free game taken up again with the seat goes on by itself, where the server left it, with its total so far
    // written over the reels.
    void Resume() override;
    // The free game's total so far, written over the reels at rest, with no show of its own: the next spin's start
    // leaves it there, and that spin's score writes its own win over it or takes it away.
    void ReconnectShowTotalWin();
    // A result that brings a respin locks the exit until the respin has been shown whole; one played again from the
    // store does not.
    void StartRound() override;
    // A spin of a free game, the one that wins it included, or of a respin keeps the win shown until its score; a
    // respin's first spin outside a free game starts at 0.
    void RollStart() override;
    void KeepTriggerSpecials();
    void ShowIdleCells();

    // The steal: every strongroom opens at once, then each in turn hands a coin to every thief, which throws its bag
    // down once all are in.
    Routine OpenStrongrooms(bool withRed) override;
    void GiveValue(const heist::Strongroom& strongroom, bool withRed) override;
    void CoinLanded(int taker, int place, int turn, int lastTurn) override;
    Routine AfterCollect(bool withRed, const Cells& takers) override;
    // On a respin spin but the last the red thief jumps up as the blue thieves throw their bags.
    Routine JumpRed();
    void ClimbRed() override {}
    // A strongroom on a running strip carries a value of its own.
    void DressPasser(int reel, int passer, int symbol);
    void DropBag(int cell, bool inRespin);
    // The thief's effect flares over it as it throws its bag and as it makes ready to jump.
    void FlareHeistEffect(int cell);
    void FlareStrongroomEffect(int cell);
    void SplashCoins(int cell, double amount);

    // The grading of a take: the laser, and from ten total bets the big-win layers under this title.
    Routine Grading(double amount, BigWinLayer& title, bool red);
    // After the coins have splashed, the background and the coin shower of a spin whose thieves took this much go,
    // when it was big.
    void BigwinAnimOut(double spinTake);
    // A big blue steal ends on its own title with the round's whole win.
    Routine BlueEnding();
    // The respin opens under its own title, the window turning red and its grid drawn; the first respin spin comes
    // four seconds in, while the opening finishes.
    Routine RespinOpening() override;
    Routine EnterRespin();
    // The respin closes on its title and its whole pay under a rain of coins; the round goes on after seven and a
    // half seconds, while the red window fades and every symbol comes back.
    Routine RespinClosing() override;
    Routine RespinEndAnimation();
    void ThievesIdle();
    // The box of the free spins left opens once the opening's title has stood its time, and goes as the closing
    // starts.
    Routine OpenFreeGame() override;
    // Free spins won during the free game are announced by nothing but the count of spins left, at the next spin.
    Routine ShowRetrigger() override;
    Routine ShowSettlement() override;
    // The round that wins a free game tells the server it has been shown once the opening has stood its time, as
    // the free spins are about to go.
    std::optional<bool> GameEndAfterScore() const override;
    void SendGameEndAfterOpening();
    bool IsBig(double amount) const { return amount >= kBigBets * stake.totalBet; }
    static constexpr double kBigBets = 10;

    IdleSong idleSong_;
    std::int64_t stopSoundFrame_ = -1;  // the frame whose told reels have sounded their stop
    bool respinArt_ = false;
    bool scattersCalm_ = false;
    bool winShown_ = false;  // the round's win over the reels came with a show, and fades as the next spin starts
    Cells kept_;  // the cells kept from the board that started the respin  // the score shows something over the landed
                  // scatters
    int rounds_ = 0;                // rounds started, so that a closing left running knows a new round from its own
    bool respinHoldsExit_ = false;  // the exit is locked from the result that brought a respin to the respin's end
    bool openingFreeGame_ = false;
    bool closingFreeGame_ = false;
    bool gameEndAfterOpening_ = false;
    RoutineHandle idleCells_;
};

void BuildScene(Node& scene);

}  // namespace gh::gallery_caper2
