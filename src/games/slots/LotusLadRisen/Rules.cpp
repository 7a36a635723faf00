/*
 * Judges a five-by-three board against constant tables and keeps no state between calls. Evaluate
 * walks every played line from both ends, prices the two runs through the pay table, records the
 * better one as a win, and at the end lets an award for the whole board take over the amounts.
 * CountLotuses goes from the first reel to the last, since its flags depend on where the second
 * and third lotus turn up.
 */
#include "games/slots/LotusLadRisen/Rules.h"

#include "slot/kit/rules/AllOfAKind.h"
#include "slot/kit/rules/LineSets.h"

namespace gh::lotus_lad {
namespace {

constexpr int kLineCount = 15;
constexpr int kShortestRun = 3;

struct Walk {
    int symbol = Mr_Lee;  // undecided while only wilds have been met
    int count = 0;
};

// Empty cells before the first symbol are passed over, wilds count for whatever follows them.
template <class Cells>
Walk WalkCells(const Board& board, const Cells& cells) {
    Walk walk;
    for (const int cell : cells) {
        const int symbol = board.at(cell);
        // While only wilds have been met, the next other symbol takes over the run with their
        // count: three wilds, a boy and a satin give four boys. Once the symbol is set, an empty
        // cell ends the run as any other symbol would.
        if (walk.symbol == Mr_Lee) {
            if (symbol == none) continue;
            if (symbol != Mr_Lee) walk.symbol = symbol;
            ++walk.count;
        } else if (symbol == walk.symbol || symbol == Mr_Lee) {
            ++walk.count;
        } else {
            break;
        }
    }
    return walk;
}

// Lotuses and runs under three pay nothing on a line.
double Odds(const Walk& walk) {
    if (IsLotus(walk.symbol) || walk.count < kShortestRun) return 0;
    return kPays.Pay(walk.symbol, walk.count);
}

// Lotuses are no scatters here: a board of one lotus and wilds is all of a kind, and pays nothing.
const SymbolRoles kAllOfAKindRoles{.wilds = {{Mr_Lee}}};

}  // namespace

const Grid kGrid(5, 3);
const LineTable& kLines = FifteenLines5x3();

// A row holds a symbol, the lowest count it pays for and the pays from there up, so four boys pay
// 200. The count kAllOfAKind, 9, is longer than a five-cell run and so never meets one.
const PayTable kPays{
    {Boy, 3, {50, 200, 1000}},        {Boss, 3, {20, 80, 400}},          {Miss_Cai, 3, {15, 40, 200}},
    {Motorcycle, 3, {10, 30, 160}},   {Firehalberd, 3, {7, 20, 100}},    {Satin, 3, {5, 15, 60}},
    {Whisky, 3, {3, 10, 40}},         {Bottle, 3, {2, 5, 20}},           {Mr_Lee, 5, {1500}},
    {Boy, kAllOfAKind, {2500}},       {Boss, kAllOfAKind, {1000}},       {Miss_Cai, kAllOfAKind, {500}},
    {Motorcycle, kAllOfAKind, {400}}, {Firehalberd, kAllOfAKind, {250}}, {Satin, kAllOfAKind, {150}},
    {Whisky, kAllOfAKind, {100}},     {Bottle, kAllOfAKind, {50}},       {Mr_Lee, kAllOfAKind, {6000}},
};

bool IsLotus(int symbol) {
    return symbol == Lotus_Glod || symbol == Lotus_Red || symbol == Lotus_Red_to_Glod;
}

Board Settled(Board board) {
    // A plain red lotus is left alone, so one that is gold on the other board still counts as a
    // change.
    std::ranges::replace(board, static_cast<int>(Lotus_Red_to_Glod), static_cast<int>(Lotus_Glod));
    return board;
}

bool Changes(const Board& first, const Board& final) {
    return Settled(first) != Settled(final);
}

Lotuses CountLotuses(const Board& first) {
    Lotuses lotuses;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        for (const int cell : kGrid.CellsOf(reel)) {
            const int symbol = first.at(cell);
            if (!IsLotus(symbol)) continue;
            lotuses.cells.push_back(cell);
            ++lotuses.count;
            (symbol == Lotus_Red ? lotuses.red : lotuses.gold) += 1;
            // Two lotuses on the first reel set no flag, and after the last reel there is none
            // left to hold.
            if (lotuses.count == 2 && reel >= 1 && reel <= 3) lotuses.warns.at(reel - 1) = true;
            // The count passes three only once, so a fourth lotus further on cannot make a trigger
            // of a third that came too early.
            if (lotuses.count == kLotusesForFreeGames && reel >= 2) lotuses.triggers = true;
        }
    }
    return lotuses;
}

Evaluation Evaluate(const Board& final, const Stake& stake) {
    Evaluation result;
    for (int number = 1; number <= std::min(stake.lines, kLineCount); ++number) {
        const PayLine& line = kLines.at(number - 1);
        const Walk left = WalkCells(final, line);
        const Walk right = WalkCells(final, std::views::reverse(line));
        const double fromLeft = Odds(left) * stake.multiplier;
        const double fromRight = Odds(right) * stake.multiplier;
        // A tie goes to the left.
        const bool leftWins = fromLeft >= fromRight;
        const Walk& walk = leftWins ? left : right;
        const double value = leftWins ? fromLeft : fromRight;
        if (value <= 0) continue;
        Win win{.line = number,
                .symbol = walk.symbol,
                .count = walk.count,
                .pay = value,
                .multiplier = stake.multiplier,
                .amount = value * stake.betUnit};
        for (int step = 0; step < walk.count; ++step) {
            win.cells.push_back(leftWins ? line.at(step) : line.at(line.size() - 1 - step));
        }
        result.outcome.wins.push_back(std::move(win));
        // Pushed only together with a win, so both lists share their index.
        result.fromLeft.push_back(leftWins);
    }
    if (const std::optional<AllOfAKind> whole = FindAllOfAKind(final, kAllOfAKindRoles)) {
        result.allOfKind = whole->symbol;
        // It stands in for the lines, which stay listed to be lit. The free games' multiplier is the lines' alone.
        result.outcome.extra =
            stake.betUnit * kPays.Pay(result.allOfKind, kAllOfAKind) * std::min(stake.lines, kLineCount);
        // Only the amounts are cleared; pay stays, and the choice of the best line's sound still
        // reads it.
        for (Win& win : result.outcome.wins) win.amount = 0;
    }
    return result;
}

}  // namespace gh::lotus_lad
