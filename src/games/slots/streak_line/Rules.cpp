/*
 * Turns a board into line wins, a chest award and the streak flags. The line and pay tables are
 * built once as the program starts. Judge first makes the streak reels wild if it's a feature
 * spin, then walks the played lines and gathers the chests on that same board. Runs and chests
 * read their odds from one table, runs scaled by the line bet and chests by the total bet.
 */
#include "games/slots/streak_line/Rules.h"

#include <algorithm>

namespace gh::streak_line {
namespace {

ServerPays BuildPays() {
    // Odds for 0 to 5 in a run, symbol by symbol.
    constexpr int kRows[][6] = {
        {0, 0, 5, 100, 500, 5000}, {0, 0, 3, 30, 150, 1000}, {0, 0, 2, 20, 100, 500}, {0, 0, 2, 20, 100, 500},
        {0, 0, 0, 15, 50, 250},    {0, 0, 0, 15, 50, 250},   {0, 0, 0, 10, 25, 150},  {0, 0, 0, 10, 25, 150},
        {0, 0, 0, 5, 20, 100},     {0, 0, 0, 5, 20, 100},    {0, 0, 0, 0, 0, 0},      {0, 0, 0, 0, 0, 0},
    };
    ServerPays pays;
    // Zeros are stored too, because a table is measured by its number of keys: 12 symbols x 6
    // counts + 9 chest entries = 81, which has to match kRoomTableKeys.
    for (int symbol = kFirstSymbol; symbol <= Chest; ++symbol) {
        for (int count = 0; count <= kReels; ++count) {
            pays[PayKey(symbol, count)] = kRows[symbol - 1][count];
        }
    }
    // The chest award, by chest reels plus the streak's bonus.
    constexpr int kChestOdds[] = {0, 0, 0, 3, 10, 100, 101, 102, 102};
    // These fill keys 130 to 138; four chest reels read key 134, odds of 10.
    for (int reels = 0; reels < std::ssize(kChestOdds); ++reels) {
        pays[PayKey(ChestAward, reels)] = kChestOdds[reels];
    }
    return pays;
}

// The cells of each line, reel by reel; rows are counted from the top.
constexpr int kLineRows[kLineCount][kReels] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 1, 0, 1},
    {1, 0, 1, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
    {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 2, 2, 0},
};

LineTable BuildLines() {
    std::vector<std::vector<int>> rows;
    for (const auto& line : kLineRows) rows.emplace_back(std::begin(line), std::end(line));
    return LinesFromRows(Grid(kReels, 3), rows);
}

bool HasWild(const Board& board, int reel) {
    return std::ranges::any_of(kGrid.CellsOf(reel), [&](int cell) { return board.at(cell) == Wild; });
}

// Leading wilds wait for the symbol they stand for; the run then takes that symbol and wilds. Empty cells before the
// symbol are passed over.
Win WalkRun(const Board& board, const PayLine& line) {
    // Wild doubles as "no symbol settled yet". W W 3 3 6 ends as symbol 3, count 4, wilds 2; five
    // wilds stay Wild, whose row pays 0.
    Win run{.symbol = Wild};
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (run.symbol == Wild) {
            // Skipped only until a symbol is settled; later an empty cell differs from that symbol
            // and ends the run.
            if (symbol == 0) continue;
            if (symbol != Wild) run.symbol = symbol;
        } else if (symbol != run.symbol && symbol != Wild) {
            break;
        }
        run.wilds += symbol == Wild ? 1 : 0;
        run.cells.push_back(cell);
        ++run.count;
    }
    return run;
}

Scatters FindChests(const Board& board) {
    Scatters chests;
    chests.upToReel.assign(kReels, 0);
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        // Wilds are gathered with the chests, but only a real chest sets isWin.
        chests.isWin = chests.isWin || board[cell] == Chest;
        if (board[cell] == Chest || board[cell] == Wild) chests.cells.push_back(cell);
    }
    for (int reel = 0; reel < kReels; ++reel) {
        // A running total of cells, not of reels: cells 0, 7, 10 and 14 give {1, 1, 2, 3, 4}.
        chests.upToReel[reel] = static_cast<int>(
            std::ranges::count_if(chests.cells, [reel](int cell) { return kGrid.ReelOf(cell) <= reel; }));
    }
    return chests;
}

}  // namespace

const Grid kGrid(kReels, 3);
const LineTable kLines = BuildLines();
const ServerPays kPays = BuildPays();

PayTable PaysOf(const ServerPays& room) {
    return ServerPaysOr(PayTable::FromServer(kPays), room, kRoomTableKeys);
}

Board WithStreakReelsWild(Board board) {
    for (const int cell : kStreakCells) board.at(cell) = Wild;
    return board;
}

Judgement Judge(Board board, const Stake& stake, bool featureSpin, const PayTable& pays) {
    Judgement judgement;
    int bonus = 0;
    if (featureSpin) {
        // Comes before the walks below so that lines and chests both see the wild reels.
        board = WithStreakReelsWild(std::move(board));
        bonus = kFeatureBonus;
    } else {
        judgement.warning = HasWild(board, kStreakReels[0]);
        judgement.streak = judgement.warning && HasWild(board, kStreakReels[1]);
    }
    const double lineBet = stake.LineBet();
    judgement.outcome.wins = JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkRun(board, line);
        run.pay = pays.Pay(run.symbol, run.count);
        run.amount = lineBet * run.pay;
        return run;
    });

    Scatters chests = FindChests(board);
    judgement.chestReels = chests.Reels();
    if (chests.isWin) {
        // With two reels wild, a chest on a feature spin means 3 to 5 chest reels; less 4 that is
        // -1 to 1, short of kChestReelsToPay.
        chests.pay = pays.Pay(ChestAward, bonus + judgement.chestReels);
        judgement.chestAward = stake.totalBet * chests.pay;
    }
    // Until here isWin says that a chest is on the board, from here that the award is paid.
    // chestAward keeps its value either way.
    chests.isWin = chests.isWin && bonus + judgement.chestReels >= kChestReelsToPay && judgement.chestAward > 0;
    chests.amount = chests.isWin ? judgement.chestAward : 0;
    judgement.outcome.scatters = std::move(chests);
    return judgement;
}

}  // namespace gh::streak_line
