/*
 * Deals this slot on the server: it draws the reels by weight, turns up to three cells of a bought
 * round into wilds, reports the round to the client and writes its record. Judge has to run first,
 * because it settles the final board and leaves the earlier one in spin.detail, which Settle reads
 * back. RecordText scores the final board again to get the wild factor. The scenarios at the end
 * name boards to arrange, with checks on the spins that come of them.
 */
#include "games/slots/NewSkyhall/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace new_skyhall;

// A count, whereas new_skyhall's own kLines is the list of lines; this one hides it, so kLines
// means 12 from here on.
constexpr int kLines = 12;
const std::vector<int> kWildReels{1, 2, 3, 4};
// The ten plain symbols weigh 199 together, the scatter 8 and the three wilds 10. The limits to
// certain reels and to one per reel apply to this draw; the wilds that Judge adds later heed
// neither.
const std::vector<SymbolOdds> kOdds{
    {輪胎, 34},
    {活塞, 34},
    {鑰匙, 28},
    {手錶, 28},
    {Logo, 20},
    {方向盤, 20},
    {儀錶板, 12},
    {藍車, 12},
    {橙車, 7},
    {紅車, 4},
    {.symbol = Scatter, .weight = 8, .oncePerReel = true},
    {.symbol = Wildx1, .weight = 6, .reels = kWildReels, .oncePerReel = true},
    {.symbol = Wildx2, .weight = 3, .reels = kWildReels, .oncePerReel = true},
    {.symbol = Wildx3, .weight = 1, .reels = kWildReels, .oncePerReel = true},
};

// In a bought round some cells turn into wilds after the reels have been drawn.
constexpr int kMostChanges = 3;
// Repeats act as weights: of the six entries three are x1, two are x2 and one is x3.
constexpr int kWildsByWeight[] = {Wildx1, Wildx1, Wildx1, Wildx2, Wildx2, Wildx3};

struct BoughtRound {
    Board before;  // empty outside a bought game
};

// The purchase's own spin is marked by spin.bought and the rounds after it by freeGame.bought, so
// both are asked.
bool InBoughtGame(const Spin& spin) {
    return spin.bought || spin.freeGame.bought;
}

// The round's number in the bought game, from 1; the bought spin is the first.
int RoundOf(const Spin& spin) {
    return spin.freeGame.played + 1;
}

class NewSkyhallDealer : public SlotDealer {
public:
    explicit NewSkyhallDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    void Judge(Player&, Spin& spin) override {
        BoughtRound round;
        if (InBoughtGame(spin)) {
            round.before = spin.board;
            // Range leaves out its upper end, so 0 to 3 changes are tried. A try that hits a
            // scatter is spent without effect, and a cell can be drawn twice: draws of 5, 5 and a
            // scatter's cell change cell 5 alone.
            for (int change = chance().Range(0, kMostChanges + 1); change > 0; --change) {
                const int cell = chance().Range(0, kGrid.CellCount());
                if (spin.board[cell] != Scatter) {
                    spin.board[cell] = chance().Pick(kWildsByWeight);
                }
            }
        }
        // Scored after the changes, so that the added wilds count towards the win.
        spin.outcome = 對獎規則試算(spin.board, spin.stake).outcome;
        // The purchase's spin is itself round 1, so it brings 8 - 1 = 7 more.
        spin.freeSpinsWon = spin.bought ? kBoughtRounds - 1 : 0;
        spin.detail = round;
    }

    // A bought game is a mode of its own: its rounds are counted from 1 to 8, and each says what the cells were before
    // the wilds came.
    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override {
        broadcast.FreeGameAction = broadcast.FreeGameRound = broadcast.FreeGameTotalRound = 0;
        if (!InBoughtGame(spin)) {
            broadcast.GameMode = broadcast.IndepGameThisRound = broadcast.IndepGameRestRound = 0;
            return;
        }
        broadcast.GameMode = 1;
        broadcast.IndepGameThisRound = RoundOf(spin);
        broadcast.IndepGameRestRound = spin.freeGame.total - spin.freeGame.played;
        // The cast throws std::bad_any_cast unless detail holds a BoughtRound, which Judge stores
        // for bought and ordinary spins alike. The client compares these cells with the final ones
        // to find those that changed.
        broadcast.LeftWild_X = std::any_cast<const BoughtRound&>(spin.detail).before;
    }

    // "cells;lines;scatters;wild factor;bought game". A line is "number_0_odds_win" and the chain "0_odds_win", both
    // with the grid's factor; the bought game "round_rounds".
    std::string RecordText(const Spin& spin) const override {
        // The factor comes with the award, of which Judge kept just the outcome. The board and
        // stake must still be those that Judge scored.
        const Award award = 對獎規則試算(spin.board, spin.stake);
        std::string lines;
        for (const Win& win : award.outcome.wins) {
            lines += WinText(win.line, 0, win.pay, win.amount);
        }
        const Scatters& chain = award.outcome.scatters;
        return fmt::format("{};{};{};{};{}", ListText(spin.board), lines,
                           chain.isWin ? WinText(0, chain.pay, chain.amount) : "", WinText(award.product),
                           InBoughtGame(spin) ? fmt::format("{}_{}", RoundOf(spin), kBoughtRounds) : "");
    }
};

// Looks at the cells of the winning lines, so a wild that stands elsewhere on the board does not
// count.
bool WinsWith(const Spin& spin, int wild) {
    const bool onALine = std::ranges::any_of(spin.outcome.wins, [&](const Win& win) {
        return std::ranges::any_of(win.cells, [&](int cell) { return spin.board[cell] == wild; });
    });
    return IsSmallWin(spin) && onALine;
}

// The check holds its own copy of wild, because it is called after this function has returned.
Scenario WildLine(std::string name, int wild) {
    return {.name = std::move(name),
            .arrange = Both(Put(鑰匙, {1, 7}), Put(wild, {4})),
            .fits = [wild](const Spin& spin) { return WinsWith(spin, wild); }};
}

bool Chains(const Spin& spin) {
    return IsPlain(spin) && spin.outcome.scatters.isWin;
}

}  // namespace

DealerDescriptor DescribeNewSkyhallDealer() {
    // The second chain has a wild at cell 3 between its two scatters and must pass the same check
    // as the first.
    const Scenarios own{
        WildLine("wild-x1", Wildx1),
        WildLine("wild-x2", Wildx2),
        WildLine("wild-x3", Wildx3),
        {.name = "chain", .arrange = Put(Scatter, {0, 4, 8}), .fits = Chains},
        {.name = "chain-with-wild", .arrange = Both(Put(Scatter, {0, 8}), Put(Wildx1, {3})), .fits = Chains},
        {.name = "buy"},
    };
    return DescribeSlot<NewSkyhallDealer>({GameKind::NewSkyhall}, DefaultRoom(kLines), StockScenarios() + own);
}

}  // namespace gh::server
