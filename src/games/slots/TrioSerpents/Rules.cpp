/*
 * Prices a finished board and looks up the wheels' segments and prizes, all from constant tables.
 * CalAllBingoLines runs JudgeLine over the bet lines, counts the scatters and adds the jackpot
 * that JackpotOf finds. The jackpot values are passed in, and JackpotTable::Draw makes such a set
 * from the figures that From has read. For the wheels, a result code leads to a segment through
 * SegmentFor and to a prize through PrizeOf.
 */
#include "games/slots/TrioSerpents/Rules.h"

#include <algorithm>

namespace gh::trio_serpents {
namespace {

using namespace classic;

constexpr int kLineCount = 5;

const SymbolRoles kRoles{.wilds = {{Dragon_G, 2}, {Dragon_B, 3}, {Dragon_Y, 5}}, .scatters = {Sactter}};
const PayTable kPays{{BAR1, 3, {1}}, {BAR2, 3, {3}}, {BAR3, 3, {5}}, {Drum, 3, {8}}, {Ingot, 3, {10}}};

// By wheel and result.
const PayTable kWheelPrizes{{kRed, X30, {200, 20, 15, 10, 7}}, {kBlue, X5, {70, 7, 5, 3}}, {kGreen, X5, {30, 3, 2, 1}}};

Win JudgeLine(const Board& board, const PayLine& line, const Stake& stake) {
    Win run = WalkLine(board, line, kRoles);
    // With three wilds there is no plain symbol to look up in kPays, so the product itself is the
    // pay: three Dragon_Y at a total bet of 5 win 5 * 125 = 625.
    if (run.wilds == kSide) {
        run.symbol = board[line.front()];
        run.pay = run.multiplier;
        run.amount = stake.totalBet * run.multiplier;
    } else {
        run.pay = kPays.Pay(run.symbol, run.count);
        run.amount = stake.betUnit * run.multiplier * run.pay;
    }
    return run;
}

}  // namespace

const LineTable& Lines() {
    static const LineTable lines(EightLines().begin(), EightLines().begin() + kLineCount);
    return lines;
}

int GetBouns(int dragon) {
    // FindWild's result is dereferenced unchecked, so each symbol that IsDragon accepts needs an
    // entry in kRoles.
    return IsDragon(dragon) ? static_cast<int>(kRoles.FindWild(dragon)->multiplier) : 0;
}

double LineRate(int symbol) {
    return kPays.Pay(symbol, kSide);
}

JackpotTable JackpotTable::From(const std::vector<double>& figures) {
    constexpr std::size_t kFigures = 3;
    JackpotTable table;
    if (!figures.empty()) {
        table.BetLimit = figures.front();
    }
    // The bound is the last index that a round reads, so an incomplete triple is skipped whole:
    // nine figures fill only the grand and the major.
    for (std::size_t i = 0; i < table.entries.size() && (i + 1) * kFigures < figures.size(); ++i) {
        const double* own = &figures[1 + i * kFigures];
        // Filled from the back, because entries follow kDragons, with the minor first.
        table.entries[table.entries.size() - 1 - i] = {own[0], own[1], own[2]};
    }
    return table;
}

JackpotValues JackpotTable::Draw(double totalBet, const std::function<float(float, float)>& between) const {
    JackpotValues values{};
    if (Reaches(totalBet, BetLimit)) {
        std::ranges::transform(entries, values.begin(), [&](const Entry& entry) {
            // The lively figures are worked in single precision.
            const float factor =
                between(static_cast<float>(entry.leastFactor), static_cast<float>(entry.greatestFactor));
            return static_cast<double>(static_cast<float>(entry.odds) * static_cast<float>(totalBet) * factor);
        });
    }
    return values;
}

std::optional<int> JackpotOf(const Board& board) {
    return AllAlike(board) && IsDragon(board.at(0)) ? std::optional(board[0] - Dragon_G) : std::nullopt;
}

Outcome CalAllBingoLines(const Board& board, const Stake& stake, const JackpotValues& jackpots) {
    Outcome outcome;
    outcome.wins = JudgeLines(Lines(), stake.lines, [&](const PayLine& line) { return JudgeLine(board, line, stake); });
    Scatters& scatters = outcome.scatters;
    scatters = CountScatters(board, ThreeByThree(), Sactter);
    scatters.isWin = scatters.On(0) > 0 && scatters.On(1) > 0 && scatters.On(2) > 0;
    if (const auto jackpot = JackpotOf(board)) {
        outcome.extra = jackpots.at(*jackpot);
    }
    return outcome;
}

const std::vector<int>& SegmentsOf(int wheel) {
    static const std::vector<int> red{X7, X10, X30, X7, X20, X30, X15, UP};
    static const std::vector<int> other{X5, X2, X1, X5, X3, X1};
    return wheel == kRed ? red : other;
}

int SegmentFor(int wheel, int result, int draw) {
    constexpr int kFirstBelow = 501;
    const std::vector<int>& segments = SegmentsOf(wheel);
    const auto first = std::ranges::find(segments, result);
    if (first == segments.end()) {
        return static_cast<int>(std::ssize(segments)) - 1;
    }
    const auto second = std::find(std::next(first), segments.end(), result);
    // X30 sits on red segments 2 and 5: a draw of 500 picks 2 and 501 picks 5. X10 is there once,
    // so its draw doesn't matter.
    const auto chosen = second != segments.end() && draw >= kFirstBelow ? second : first;
    return static_cast<int>(std::distance(segments.begin(), chosen));
}

int TopResultOf(int wheel) {
    return wheel == kRed ? int{X30} : int{X5};
}

double PrizeOf(int wheel, int result) {
    // The prizes follow the enum from X30 or X5 on, so a red X20 gets the second, 20. UP comes
    // before X30 and has none.
    return kWheelPrizes.Pay(wheel, result);
}

}  // namespace gh::trio_serpents
