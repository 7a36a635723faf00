/*
 * Judges one board of fifteen cells against the thirty pay lines and gathers its scatters. Judge
 * walks each line for its run, prices that run from the PayTable it is handed, then scans the
 * whole board for scatters apart from the lines. The tables are constants built at start-up, so
 * judging keeps no state between boards.
 */
#include "games/slots/MaltPavilion/Rules.h"

namespace gh::malt_pavilion {
namespace {

// Only runs of 3, 4 and 5 get an entry, each under the key PayKey makes of symbol and length.
ServerPays BuildPays() {
    struct Row {
        int symbol;
        double five, four, three;
    };
    constexpr Row kRows[] = {
        {Wild, 1000, 150, 30},    {BeerGirl, 500, 100, 25}, {Tourist, 500, 100, 25}, {Chef, 300, 80, 20},
        {Euphonist, 300, 80, 20}, {Accordion, 200, 60, 15}, {Tuba, 200, 60, 15},     {BeerBarrel, 200, 60, 15},
        {Bread, 100, 20, 5},      {Hamburger, 100, 20, 5},  {Turkey, 100, 20, 5},    {Ham, 200, 60, 15},
    };
    ServerPays pays{{0, 0}};
    for (const Row& row : kRows) {
        pays[PayKey(row.symbol, 5)] = static_cast<int>(row.five);
        pays[PayKey(row.symbol, 4)] = static_cast<int>(row.four);
        pays[PayKey(row.symbol, 3)] = static_cast<int>(row.three);
    }
    return pays;
}

// The cell of reels 0 to 4 on each line.
const LineTable kLineCells{
    {1, 4, 7, 10, 13}, {0, 3, 6, 9, 12},  {2, 5, 8, 11, 14}, {0, 4, 8, 10, 12}, {2, 4, 6, 10, 14}, {0, 3, 7, 9, 12},
    {2, 5, 7, 11, 14}, {1, 5, 8, 11, 13}, {1, 3, 6, 9, 13},  {0, 4, 7, 10, 12}, {2, 4, 7, 10, 14}, {0, 4, 6, 10, 12},
    {2, 4, 8, 10, 14}, {1, 3, 7, 9, 13},  {1, 5, 7, 11, 13}, {1, 4, 6, 10, 13}, {1, 4, 8, 10, 13}, {0, 5, 6, 11, 12},
    {2, 3, 8, 9, 14},  {1, 3, 8, 9, 13},  {1, 5, 6, 11, 13}, {0, 3, 8, 9, 12},  {2, 5, 6, 11, 14}, {0, 5, 8, 11, 12},
    {2, 3, 6, 9, 14},  {0, 5, 7, 11, 12}, {2, 3, 7, 9, 14},  {0, 3, 7, 11, 14}, {2, 5, 7, 9, 12},  {1, 3, 7, 11, 13},
};

bool EndsLine(int symbol) {
    return symbol == Scatter || symbol == GoldenScatter || IsBeer(symbol);
}

// Wilds before the first paying symbol count for it; a line of wilds alone keeps the last wild seen.
Win WalkRun(const Board& board, const PayLine& line) {
    Win run{.symbol = Wild};
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (EndsLine(symbol)) break;
        if (!IsWild(run.symbol)) {
            if (symbol != run.symbol && !IsWild(symbol)) break;
        } else if (symbol == 0) {
            // Passed over uncounted, so the run can be shorter than the cells walked.
            continue;
        } else {
            run.symbol = symbol;
        }
        if (IsWild(symbol)) {
            // Set, not multiplied up: two wilds in a run give the same factor as one.
            run.multiplier = kWildFactor;
            ++run.wilds;
        }
        run.cells.push_back(cell);
        ++run.count;
    }
    return run;
}

}  // namespace

const Grid kGrid(kReels, 3);
// Three cells a reel, reel 0 first, so reel 1 holds Wild, BeerCup_3, BeerGirl.
const Board kLockedBoard{BeerCup_3, BeerGirl, Tourist,   Wild,     BeerCup_3, BeerGirl, Wild,   BeerGirl,
                         BeerCup_3, Wild,     BeerCup_3, BeerGirl, BeerCup_3, BeerGirl, Tourist};
const LineTable kLines = kLineCells;
const ServerPays kPays = BuildPays();

PayTable PaysOf(const ServerPays& room) {
    return ServerPaysOr(PayTable::FromServer(kPays), room, kRoomTableKeys);
}

BoardWins Judge(const Board& board, double lineBet, int lines, const PayTable& pays) {
    BoardWins wins;
    wins.outcome.wins = JudgeLines(kLines, lines, [&](const PayLine& line) {
        Win run = WalkRun(board, line);
        run.pay = pays.Pay(run.symbol, run.count);
        run.amount = lineBet * run.multiplier * run.pay;
        return run;
    });
    Scatters& scatters = wins.outcome.scatters;
    scatters.upToReel.assign(kReels, 0);
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] == Scatter) scatters.cells.push_back(cell);
        // Golden scatters are kept apart and don't count towards isWin below.
        if (board[cell] == GoldenScatter) wins.goldenScatters.push_back(cell);
    }
    for (int reel = 0; reel < kReels; ++reel) {
        // A running count, reel by reel: scatters in cells 1 and 7 give 1, 1, 2, 2, 2.
        scatters.upToReel[reel] = static_cast<int>(
            std::ranges::count_if(scatters.cells, [reel](int cell) { return kGrid.ReelOf(cell) <= reel; }));
    }
    scatters.isWin = scatters.Count() >= kScattersToStart;
    return wins;
}

}  // namespace gh::malt_pavilion
