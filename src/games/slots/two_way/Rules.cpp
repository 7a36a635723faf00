/*
 * Prices a board in two separate passes, chains of scatters and then pay lines, and returns both
 * in one award. One pay table feeds the two passes and also fixes the numbers by which records
 * name prizes. Lines take the stake's multiplier, while chains are given only the total bet.
 */
#include "games/slots/two_way/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::two_way {
namespace {

constexpr double kWildDoubles = 2;
const SymbolRoles kRoles{.wilds = {{Wild, kWildDoubles}}, .scatters = {Scatter}, .stacking = WildStacking::Highest};

const ChainRule kChain{.scatter = Scatter, .wilds = {{Wild, kWildDoubles}}, .stacking = WildStacking::Highest};

// What spans all five reels pays once, from the left.
bool IsRepeat(const Win& fromTheRight) {
    return fromTheRight.count == kGrid.Reels();
}

const PrizeNumbers& Numbers() {
    // Built on the first call, because kPays is defined further down and a namespace-scope object
    // here would be constructed before it.
    static const PrizeNumbers numbers(kPays, Scatter);
    return numbers;
}

}  // namespace

// A row holds the symbol, the smallest count that pays and the pays from there up: three 牌9 pay 5,
// five pay 100. Moving or adding a row shifts the prize numbers after it.
const PayTable kPays{
    {牌9, 3, {5, 15, 100}},        {牌10, 3, {5, 15, 100}},
    {牌J, 3, {5, 20, 200}},        {牌Q, 3, {5, 20, 200}},
    {牌K, 3, {5, 25, 300}},        {牌A, 3, {10, 30, 500}},
    {船舵, 2, {3, 20, 100, 1000}}, {船錨, 2, {3, 20, 100, 1000}},
    {海圖, 2, {5, 50, 250, 2500}}, {雙刀, 1, {2, 10, 100, 500, 5000}},
    {Scatter, 2, {1, 5, 10, 100}},
};

Award 對獎規則試算(const Board& board, const Stake& stake, bool passesOverLeadingEmpty) {
    SymbolRoles roles = kRoles;
    roles.passesOverLeadingEmpty = passesOverLeadingEmpty;
    ChainPair chains = ChainsFromBothEnds(board, kGrid, kChain, kPays, stake.totalBet);
    Award award{.outcome = {.scatters = std::move(chains.scatters)},
                .leftChain = std::move(chains.left),
                .rightChain = std::move(chains.right)};
    std::vector<Win>& wins = award.outcome.wins;
    wins = JudgeLines(kLines, std::ssize(kLines), [&](const PayLine& line) {
        Win run = WalkLine(board, line, roles);
        run.pay = kPays.Pay(run.symbol, run.count);
        run.amount = run.multiplier * stake.LineBet() * run.pay * stake.multiplier;
        return run;
    });
    // Drops paths that weren't played, and the right-hand copy of a full row: five 牌9 pay 100, not
    // 200.
    std::erase_if(
        wins, [&](const Win& win) { return PathOf(win.line) > stake.lines || (win.line > kPaths && IsRepeat(win)); });
    return award;
}

int AwardNumber(int symbol, int count) {
    return Numbers().NumberOf(symbol, count);
}

Win AwardOf(int number) {
    return Numbers().PrizeOf(number);
}

}  // namespace gh::two_way
