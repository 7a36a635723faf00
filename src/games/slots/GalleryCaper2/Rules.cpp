/*
 * Turns a finished board into a HeistAward. Lines and scatters are judged from the board itself,
 * while the strongrooms are looked up before the thieves, because both kinds of thief are judged
 * against them. What the thieves take stays in its own fields, outside the outcome's total.
 */
#include "games/slots/GalleryCaper2/Rules.h"

namespace gh::gallery_caper2 {

const PayTable kPays{
    {J, 3, {5, 10, 50}},
    {Q, 3, {5, 10, 50}},
    {K, 3, {5, 10, 50}},
    {A, 3, {5, 10, 50}},
    {WalkieTalkie, 3, {10, 25, 100}},
    {PoliceBadge, 3, {20, 60, 200}},
    {Handcuffs, 3, {40, 150, 500}},
    {PoliceHat, 3, {60, 180, 700}},
    {Police, 3, {70, 210, 1000}},
    {Icon, 3, {70, 210, 1000}},
};

GalleryCaper2_WinCalculate::GalleryCaper2_WinCalculate(const ServerPays& server) : server_(server) {}

HeistAward GalleryCaper2_WinCalculate::AwardCal(const Board& board, const std::vector<double>& values,
                                                const Stake& stake, RespinPlace respin, bool inFreeGame,
                                                double bonus) const {
    HeistAward award;
    if (!respin.runs) {
        award.outcome.wins = JudgeLines(heist::kLines, stake.lines, [&](const PayLine& line) {
            Win run = WalkHeistLine(board, line, kCast, heist::WildLead::TakesNextSymbol);
            // Leading wilds have already taken the next symbol here: W W A A K arrives as four A
            // and pays 10 line bets.
            run.pay = kPays.Pay(run.symbol, run.count);
            run.amount = stake.LineBet() * run.pay;
            return run;
        });
    }
    award.outcome.scatters = heist::JudgeScatters(board, Scatter, kScatterKeys, server_, kPays, stake.totalBet,
                                                  inFreeGame ? stake.multiplier : 1);

    award.strongrooms = heist::FindStrongrooms(board, values, Strongroom);
    award.red = heist::JudgeRedThief(board, kCast, award.strongrooms, respin.IsRespinSpin());
    award.blue = heist::JudgeBlueThieves(board, kCast, award.strongrooms);
    award.steal = award.blue.isWin;
    // A respin's earlier steps must not count the Bonus, or it would be added once a step; 3000
    // adds 3 on the last board.
    if (respin.IsLast()) {
        award.outcome.extra = bonus * kBonusShare;
    }
    return award;
}

}  // namespace gh::gallery_caper2
