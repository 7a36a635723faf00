/*
 * Judges a board in a set order: lines, scatters, peaches, then the monkeys. The peaches found in
 * the middle step are handed to both monkeys' judging, so they have to be looked up first. Line
 * wins, scatters and the blue monkeys' total end up in `outcome`, while the red monkey's amount
 * stays apart in `red`.
 */
#include "games/slots/StoneSage/Rules.h"

namespace gh::stone_sage {

// A row's pays begin at its shortest paying run: four J pay 0.2, five pay 1.
const PayTable kPays{
    {J, 3, {0.1, 0.2, 1}},        {Q, 3, {0.1, 0.2, 1}},
    {K, 3, {0.1, 0.2, 1}},        {Gourd, 3, {0.1, 0.2, 1}},
    {Drum, 3, {0.2, 0.5, 2}},     {Token, 3, {0.4, 1.2, 4}},
    {Weapon, 3, {0.8, 3, 10}},    {Spear, 3, {1.2, 3.6, 14}},
    {Soldier, 3, {1.4, 4.2, 20}}, {GoldenCudgel, 3, {1.4, 4.2, 20}},
};

StoneSage_WinCalculate::StoneSage_WinCalculate(const ServerPays& server) : server_(server) {}

HeistAward StoneSage_WinCalculate::AwardCal(const Board& board, const std::vector<double>& values, const Stake& stake,
                                            RespinPlace respin, bool inFreeGame) const {
    HeistAward award;
    award.outcome.wins = JudgeLines(heist::kLines, std::ssize(heist::kLines), [&](const PayLine& line) {
        Win run = WalkHeistLine(board, line, kCast, heist::WildLead::PaysAsWild);
        if (run.count >= 3) {
            run.pay = kPays.Pay(run.symbol, run.count);
            run.amount = run.pay * stake.totalBet;
        }
        return run;
    });
    // The stake's multiplier is 0 outside a free game, so 1 stands in there and keeps the scatter
    // pay from vanishing.
    award.outcome.scatters = heist::JudgeScatters(board, Scatter, kScatterKeys, server_, kPays, stake.totalBet,
                                                  inFreeGame ? stake.multiplier : 1);

    award.strongrooms = heist::FindStrongrooms(board, values, Peach);
    // The red monkey only plays its part while a respin runs, and collects on the respin's own spins.
    if (respin.runs) {
        award.red = heist::JudgeRedThief(board, kCast, award.strongrooms, respin.IsRespinSpin());
    }
    award.blue = heist::JudgeBlueThieves(board, kCast, award.strongrooms);
    award.outcome.extra = award.blue.total;
    // A red monkey on the board counts even before it collects anything.
    award.steal = award.blue.isWin || award.red.isWin;
    return award;
}

}  // namespace gh::stone_sage
