/*
 * Prices a finished board from its symbols, the stake and the free game's buffs, keeping no state
 * between calls. AwardCal judges the staked lines through SingleLineAward, counts scatters and
 * bombs, and adds a burst through BurstPay. The x3 buff comes last because it multiplies
 * everything gathered before it.
 */
#include "games/slots/PayoutTorrent/Rules.h"

#include "slot/kit/rules/LineSets.h"

#include "base/Log.h"

namespace gh::payout_torrent {
namespace {

// Bombs are listed with the scatters, so no wild stands in for one: Wild Wild PTA Wild Wild pays
// just two wilds, 10.
const SymbolRoles kRoles{.wilds = {{Wild}}, .scatters = {PTA, Scatter}};

// Leading wilds pay as a run of their own when that pays at least as much.
Win SingleLineAward(const Board& board, const PayLine& line, const Stake& stake, Buffs buffs) {
    Win win = WalkLine(board, line, kRoles);
    win.pay = kPays.Pay(win.symbol, win.count);
    const auto firstOther = std::ranges::find_if(line, [&](int cell) { return board.at(cell) != Wild; });
    const Win wilds = WalkLine(board, PayLine(line.begin(), firstOther), kRoles);
    if (const double pay = kPays.Pay(Wild, wilds.count); pay >= win.pay) {
        win = wilds;
        win.pay = pay;
    }
    // Each wild in the winning run adds two, so three wilds give 6, not 2 cubed.
    win.multiplier = buffs.x2 && win.wilds > 0 ? 2 * win.wilds : 1;
    win.amount = win.multiplier * win.pay * stake.LineBet() * stake.multiplier;
    return win;
}

double BurstPay(int bombs, const std::vector<int>& burstPays) {
    // Callers need at least kBurstCount bombs, as fewer would give a negative index. Three pays
    // cover 5 to 7 bombs.
    if (bombs - kBurstCount >= std::ssize(burstPays)) {
        LogWarning("No burst pay for {} symbols", bombs);
        return 0;
    }
    return burstPays[bombs - kBurstCount];
}

}  // namespace

const Grid kGrid(5, 3);
const Cells kBlastCells{4, 10};

const LineTable kLines = TwentyFiveLines5x3();

const PayTable kPays{
    {Grenade, 3, {3, 30, 100}}, {Missile, 3, {4, 40, 150}},    {TNT, 3, {5, 50, 200}},
    {BAR, 3, {10, 60, 300}},    {BAR2, 3, {15, 70, 350}},      {BAR3, 3, {20, 80, 400}},
    {R7, 2, {2, 25, 100, 500}}, {R777, 2, {4, 50, 300, 1000}}, {Wild, 2, {10, 20, 2000, 10000}},
};

Buffs Buffs::Of(int freeType) {
    constexpr Buffs kByType[kBuffTypes] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, false},
        {true, false, true},  {false, true, true},  {true, true, true},
    };
    return freeType >= 1 && freeType <= kBuffTypes ? kByType[freeType - 1] : Buffs();
}

Award AwardCal(const Board& board, const Stake& stake, Buffs buffs, const std::vector<int>& burstPays) {
    Award award{.pos_PTA = CellsWith(board, PTA)};
    Outcome& outcome = award.outcome;
    outcome.wins = JudgeLines(kLines, stake.lines,
                              [&](const PayLine& line) { return SingleLineAward(board, line, stake, buffs); });
    outcome.scatters = CountScatters(board, kGrid, Scatter);
    // Read before `extra` is set, so it leaves out burst and buff.
    award.TotalNormalWin = outcome.Total();
    if (award.Bursts()) {
        award.TotalBurstWin = stake.totalBet * BurstPay(award.count_PTA(), burstPays);
    }
    outcome.extra = award.TotalBurstWin;
    if (buffs.x3) {
        // Total() already includes the burst here: 4 + 40 gains 88 and ends at 132.
        outcome.extra += (kTripled - 1) * outcome.Total();
    }
    return award;
}

}  // namespace gh::payout_torrent
