/*
 * Turns a board, a stake and a list of odds into an Outcome: line wins come from the pay table,
 * ruby wins from the odds paired with their cells. Separate helpers convert the free game's open
 * reels between a decimal type and an array of flags. Apart from the constant tables no state is
 * kept, so callers hold the windows and pass in the multiple.
 */
#include "games/slots/GalleryCaper/Rules.h"

#include <algorithm>
#include <numeric>

#include "slot/kit/rules/LineSets.h"

namespace gh::gallery_caper {
namespace {

const SymbolRoles kRoles{.wilds = {{Wild, 1}}, .scatters = {ruby, Scatter}};

constexpr int kShortestRun = 3;

}  // namespace

const Grid kGrid(kReels, kRows);

const LineTable kLines = TwentyFiveLines5x4();

// Pays for runs of three, four and five in that order: four dogs earn 75.
const PayTable kPays{
    {J, 3, {5, 20, 100}},         {Q, 3, {5, 20, 100}},       {K, 3, {5, 20, 100}},      {A, 3, {5, 20, 100}},
    {painting, 3, {10, 25, 150}}, {statue, 3, {10, 25, 150}}, {crown, 3, {15, 50, 200}}, {dog, 3, {20, 75, 300}},
    {guard, 3, {25, 100, 500}},   {logo, 3, {50, 200, 1000}},
};

int AwardKey(int symbol, int count) {
    // Wild, ruby and Scatter come after logo in the enum, so the upper bound gives them 0. Five
    // dogs give 8 x 10 + 5 = 85.
    return symbol >= J && symbol <= logo && count >= kShortestRun ? symbol * 10 + count : 0;
}

std::vector<Win> LineWinsOf(const Board& board, const Stake& stake) {
    return JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkLine(board, line, kRoles);
        // A run still marked Wild met no line symbol.
        run.pay = run.symbol == Wild ? 0 : kPays.Pay(run.symbol, run.count);
        run.amount = stake.betUnit * run.pay;
        return run;
    });
}

int Rubies::Sum() const {
    return std::accumulate(odds.begin(), odds.end(), 0);
}

int Rubies::Highest() const {
    return odds.empty() ? 0 : *std::ranges::max_element(odds);
}

Rubies FindRubies(const Board& board, const std::vector<int>& odds) {
    Rubies rubies;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] != ruby) {
            continue;
        }
        // The size before the push is this ruby's index in the odds; with odds {7}, three rubies
        // get 7, 0, 0.
        const std::size_t next = rubies.cells.size();
        rubies.cells.push_back(cell);
        rubies.odds.push_back(next < odds.size() ? odds[next] : 0);
    }
    return rubies;
}

double RubyWin(const Rubies& rubies, int fewestThatPay, double multiple, const Stake& stake) {
    // Rubies with odds 0 count towards the minimum too.
    if (rubies.Count() < fewestThatPay) {
        return 0;
    }
    // Odds summing to 30 at multiple 1, bet unit 2 and 25 lines pay 1500.
    return rubies.Sum() * multiple * stake.betUnit * stake.lines;
}

Windows WindowsOfType(int type) {
    // Reel r is open when the digit of 10^r is 1 and no higher digit is set above reel 4.
    return {type % 10 == 1, type % 100 >= 10 && type % 100 <= 19, type % 1000 >= 100 && type % 1000 <= 199,
            type % 10000 >= 1000 && type % 10000 <= 1999, type >= 10000 && type <= 19999};
}

int TypeOfWindows(const Windows& windows) {
    int type = 0;
    // Runs from the last reel down so that reel 0 ends up as the units digit: reels 0 and 1 open
    // give 11.
    for (int reel = kReels - 1; reel >= 0; --reel) {
        type = type * 10 + (windows[reel] ? 1 : 0);
    }
    return type;
}

int OpenCount(const Windows& windows) {
    return static_cast<int>(std::ranges::count(windows, true));
}

void OpenReelsOf(Windows& windows, const Cells& cells) {
    for (const int cell : cells) {
        if (cell >= 0 && cell < kCells) {
            // Cells run down each reel, so cell 7 is on reel 7 / 4 = 1. Flags are only ever set,
            // so reels opened earlier stay open.
            windows[cell / kRows] = true;
        }
    }
}

int RubyMultipleFor(int count) {
    switch (count) {
        case 3: return 3;
        case 4: return 5;
        case 5: return 10;
        default: return 1;
    }
}

Outcome Evaluate(const Board& board, const Stake& stake, const std::vector<int>& odds, bool freeSpin, double multiple) {
    Outcome outcome{.wins = LineWinsOf(board, stake)};
    outcome.scatters = CountScatters(board, kGrid, Scatter);
    outcome.scatters.isWin = false;  // they open windows, and pay nothing
    const int fewest = freeSpin ? kRubiesToPayInFreeGame : kRubiesToPayInMainGame;
    // The main game ignores the caller's multiple.
    outcome.extra = RubyWin(FindRubies(board, odds), fewest, freeSpin ? multiple : 1, stake);
    return outcome;
}

}  // namespace gh::gallery_caper
