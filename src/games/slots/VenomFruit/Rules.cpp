/*
 * Scores one round from its boards, apple multipliers and stake, with no state beyond the constant
 * tables here. 對獎規則試算 takes a whole round: it judges the board's lines and scatters, then the
 * apple chain on the second board with respin apples counted, because that result decides whether
 * the board's own apples pay. A reverse game scores the second board as well. Cells are numbered
 * reel by reel, so cell 4 is the middle of reel 1.
 */
#include "games/slots/VenomFruit/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::venom_fruit {
namespace {

bool IsApple(int symbol, bool respinApples) {
    return symbol == Apple || (respinApples && symbol == ReSpinApple);
}

// A short list holds 0 for what it lacks.
int At(const std::vector<int>& list, int cell) {
    return cell < std::ssize(list) ? list[cell] : 0;
}

// A run starts on reel 1; wilds stand for the first real symbol before and after it, and each one in the run adds 1 to
// its factor. An apple or a scatter ends it. Five wilds have no symbol to pay for.
Win WalkVenomLine(const Board& board, const PayLine& line) {
    Win run;
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (symbol == Scatter || symbol == Apple || symbol == ReSpinApple) {
            // Leading wilds that meet no symbol are not a run. Without this reset, three wilds and
            // a scatter would leave a count of 3 and get past the check for short runs in
            // VenomLines.
            if (run.symbol == 0) {
                run.count = 0;
                run.cells.clear();
            }
            break;
        }
        if (run.symbol != 0 && symbol != run.symbol && symbol != WILD) {
            break;
        }
        if (symbol == WILD) {
            ++run.wilds;
        } else if (run.symbol == 0 && symbol != 0) {
            run.symbol = symbol;
        }
        ++run.count;
        run.cells.push_back(cell);
    }
    return run;
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = TwentyFiveLines5x3();

// Each list starts at a run of three: a Q pays 5, 20 or 100 for three, four or five.
const PayTable kPays{
    {SymbolQ, 3, {5, 20, 100}}, {SymbolK, 3, {5, 20, 100}},     {SymbolA, 3, {5, 20, 100}},  {Witch, 3, {10, 25, 150}},
    {Queen, 3, {15, 50, 200}},  {SnowWhite, 3, {20, 100, 500}}, {Badge, 3, {50, 200, 1000}},
};

int FreeGamesFor(int scatters) {
    return scatters >= 5 ? 15 : scatters == 4 ? 10 : scatters == 3 ? 7 : 0;
}

Scatters CountVenomScatters(const Board& board) {
    Scatters scatters;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        for (const int cell : kGrid.CellsOf(reel)) {
            if (board.at(cell) == Scatter) {
                scatters.cells.push_back(cell);
                break;
            }
        }
        // A running count, repeated for a reel without a scatter: scatters on reels 0, 2 and 4
        // give 1, 1, 2, 2, 3.
        scatters.upToReel.push_back(scatters.Count());
    }
    scatters.isWin = scatters.Count() >= 3;
    return scatters;
}

AppleChain ChainOf(const Board& board, const std::vector<int>& odds, bool respinApples) {
    AppleChain chain;
    std::array<int, 5> sums{};
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        // Reels 3 and 4 are marked even when nothing leads up to them, so that breakLine can tell
        // when reel 4 is cut off; Counts keeps such a reel out of the total.
        const bool follows = reel == 0 || reel >= 3 || chain.marked[reel - 1];
        for (const int cell : kGrid.CellsOf(reel)) {
            if (IsApple(At(board, cell), respinApples) && follows) {
                sums[reel] += At(odds, cell);
                chain.marked[reel] = true;
            }
        }
    }
    chain.exists = chain.marked[0] && chain.marked[1] && chain.marked[2];
    chain.breakLine = chain.marked[4] && !chain.marked[3];
    // Counts reads exists, so this has to come after it is set. With 2, 3 and 5 on the first three
    // reels and 4 on reel 4 the total is 10; a 6 on reel 3 makes it 20.
    if (chain.exists) {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            chain.totalOdds += chain.Counts(reel) ? sums[reel] : 0;
        }
    }
    return chain;
}

bool WinsRespin(const Board& main, const AppleChain& after) {
    bool wins = false;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (At(main, cell) == ReSpinApple) {
            wins = after.exists && after.Counts(kGrid.ReelOf(cell));
        }
    }
    return wins;
}

std::vector<Win> VenomLines(const Board& board, const Stake& stake) {
    return JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkVenomLine(board, line);
        if (run.count <= 2) {
            return Win{};
        }
        run.pay = kPays.Pay(run.symbol, run.count);
        run.multiplier = std::max(run.wilds, 1);
        run.amount = stake.LineBet() * run.pay * run.multiplier;
        return run;
    });
}

Award 對獎規則試算(const RoundCards& cards, const Stake& stake) {
    Award award;
    award.outcome.wins = VenomLines(cards.board, stake);
    award.outcome.scatters = CountVenomScatters(cards.board);
    for (const Win& win : award.outcome.wins) {
        award.lineWin += win.amount;
    }

    // The last chain formed says whether the fifth reel is cut off: the respin's, then the board's own, then the second
    // board's in a reverse game.
    const AppleChain after = ChainOf(cards.second, cards.odds, true);
    award.respin = WinsRespin(cards.board, after);
    if (award.respin) {
        award.outcome.extra += stake.totalBet * after.totalOdds;
        award.breakLine = after.breakLine;
    }
    // A won respin replaces the board's own apples, except in a reverse game, where both pay.
    // Respin apples don't count in this chain.
    if (!award.respin || cards.reverse) {
        const AppleChain apples = ChainOf(cards.board, cards.odds, false);
        award.outcome.extra += stake.totalBet * apples.totalOdds;
        // breakLine can be set on a chain that doesn't exist, as with apples on reels 0, 2 and 4,
        // so only a formed chain may replace the earlier verdict.
        if (apples.exists) {
            award.breakLine = apples.breakLine;
        }
    }

    if (cards.reverse) {
        award.reverse.wins = VenomLines(cards.second, stake);
        award.reverse.scatters = CountVenomScatters(cards.second);
        const AppleChain apples = ChainOf(cards.second, cards.odds, false);
        award.reverse.extra = stake.totalBet * apples.totalOdds;
        if (apples.exists) {
            award.breakLine = apples.breakLine;
        }
    }
    return award;
}

}  // namespace gh::venom_fruit
