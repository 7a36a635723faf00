/*
 * Judges a stopped board: runs on the lines, then scatters, then the two bonus sides, all gathered
 * in one award. The constructor settles which pay tables are in force, and `AwardCal` only reads
 * them, so one calculator can judge many boards. The sides' wins arrive with the call and are
 * passed on, not worked out from `SideBonusWin`.
 */
#include "games/slots/side_bonus/Rules.h"

namespace gh::side_bonus {
namespace {

constexpr int kScattersToPay = 2;

// However many wilds a run holds, it is doubled once.
const SymbolRoles kRoles{
    .wilds = {{Wild, 2}}, .scatters = {Scatter, L_Bonus, R_Bonus}, .stacking = WildStacking::Highest};

// A win sent for a side with no symbol on the board is dropped, while `value` is kept either way.
SideBonus FindSide(const Board& board, int symbol, double value, double win) {
    SideBonus side{.symbol = symbol, .cells = CellsWith(board, symbol), .value = value};
    side.win = side.IsWin() ? win : 0;
    return side;
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines =
    LinesFromRows(kGrid, {
                             {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
                             {1, 0, 1, 0, 1}, {1, 2, 1, 2, 1}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {1, 0, 0, 0, 1},
                             {1, 2, 2, 2, 1}, {2, 2, 1, 2, 2}, {0, 0, 1, 0, 0}, {2, 1, 1, 1, 2}, {0, 1, 1, 1, 0},
                             {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {2, 2, 0, 2, 2},
                             {0, 0, 2, 0, 0}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 2, 0, 1}, {1, 2, 0, 2, 1},
                         });

// Each entry is a symbol, the shortest run that pays, and the pays from that length up: symbol 4
// pays 10 for three, 50 for four.
const PayTable kPays{
    {1, 2, {5, 50, 250, 5000}}, {2, 2, {3, 25, 150, 2500}}, {3, 2, {2, 15, 100, 500}},     {4, 3, {10, 50, 300}},
    {5, 3, {5, 25, 200}},       {6, 3, {5, 25, 200}},       {7, 3, {5, 25, 200}},          {8, 3, {5, 15, 100}},
    {9, 3, {5, 15, 100}},       {10, 3, {5, 15, 100}},      {Scatter, 2, {1, 2, 20, 200}},
};

// Clamping makes six symbols collect no more than five: 2000 * 5 / 5 = 2000.
double SideBonusWin(double value, int count) {
    return value * std::clamp(count, 0, kMostBonusSymbols) / kMostBonusSymbols;
}

SideBonusCalculator::SideBonusCalculator(const ServerPays& server, ServerTableSizes sizes)
    : linePays_(ServerPaysOr(kPays, server, sizes.lines)), scatterPays_(ServerPaysOr(kPays, server, sizes.scatters)) {}

SideBonusAward SideBonusCalculator::AwardCal(const Board& board, const Stake& stake, bool freeGame,
                                             const SideBonusValues& values) const {
    SideBonusAward award;
    award.outcome.wins = JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkFromFirst(board, line, kRoles);
        run.pay = linePays_.Pay(run.symbol, run.count);
        run.amount = run.multiplier * (stake.LineBet() * run.pay) * stake.multiplier;
        return run;
    });

    Scatters& scatters = award.outcome.scatters;
    scatters = CountScatters(board, kGrid, Scatter, kScattersToPay);
    if (scatters.isWin) {
        scatters.pay = scatterPays_.Pay(Scatter, scatters.Count());
        scatters.amount = stake.totalBet * scatters.pay * stake.multiplier;
    }

    // In a free game both sides keep their default empty cells, so `IsWin()` is false. The side
    // wins are added without `stake.multiplier`.
    if (!freeGame) {
        award.left = FindSide(board, L_Bonus, values.left, values.leftWin);
        award.right = FindSide(board, R_Bonus, values.right, values.rightWin);
        award.outcome.extra = award.left.win + award.right.win;
    }
    return award;
}

// The line table carries scatter pays of its own, perhaps from the other source, so those in force
// are written over them.
PayTable SideBonusCalculator::Pays() const {
    PayTable pays = linePays_;
    for (const auto& [count, pay] : scatterPays_.PaysOf(Scatter)) {
        pays.Set(Scatter, count, pay);
    }
    return pays;
}

}  // namespace gh::side_bonus
