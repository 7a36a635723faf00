/*
 * Prices a board in two parts that share one outcome: the lines first, then the moons counted over
 * the whole grid. The constructor settles which pay table is in force, and pricing only reads it,
 * so one calculator can price board after board.
 */
#include "games/slots/JaguarNight/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::jaguar_night {
namespace {

// A server table of 81 entries replaces kPays, one of 80 doesn't.
constexpr std::size_t kServerEntries = 81;
constexpr int kMoonsToPay = 2;

// However many panthers a line holds, it is doubled once.
const SymbolRoles kRoles{.wilds = {{黑豹, 2}}, .scatters = {月海}, .stacking = WildStacking::Highest};

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = FifteenLines5x3();

// Two nines pay, two tens don't.
const PayTable kPays{
    {飛蛾, 3, {20, 100, 500}},  {貓頭鷹, 2, {2, 25, 125, 750}}, {白狼, 2, {2, 25, 125, 750}},
    {藍花, 3, {15, 75, 250}},   {紅花, 3, {15, 75, 250}},       {A, 3, {10, 50, 150}},
    {K, 3, {10, 50, 150}},      {Q, 3, {5, 30, 125}},           {J, 3, {5, 25, 100}},
    {Nine, 2, {2, 5, 25, 100}}, {Ten, 3, {5, 25, 100}},         {黑豹, 2, {10, 250, 2500, 10000}},
    {月海, 2, {2, 5, 20, 500}},
};

JaguarNight_WinCalculate::JaguarNight_WinCalculate(const ServerPays& server)
    : pays_(ServerPaysOr(kPays, server, kServerEntries)) {}

Outcome JaguarNight_WinCalculate::對獎規則試算(const Board& board, const Stake& stake) const {
    Outcome outcome{.wins = LineWins(board, kLines, kRoles, pays_, stake)};
    Scatters& moons = outcome.scatters;
    moons = CountScatters(board, kGrid, 月海, kMoonsToPay);
    if (moons.isWin) {
        moons.pay = pays_.Pay(月海, moons.Count());
        // Moons go by the total bet: two of them pay 2, so a bet of 15 at a multiplier of 3 gives
        // 90.
        moons.amount = stake.totalBet * moons.pay * stake.multiplier;
    }
    return outcome;
}

}  // namespace gh::jaguar_night
