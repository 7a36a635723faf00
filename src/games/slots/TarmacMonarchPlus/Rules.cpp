/*
 * Judges a board for its line wins and scatter chains, and numbers the prizes for the records. A
 * judgement takes the chains from both ends first, then walks each line into a run of cells and
 * prices it by the pay table, the run's factor and the stake. Lines, chains and record numbers all
 * draw on that one table, so a change to it reaches all three.
 */
#include "games/slots/TarmacMonarchPlus/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::tarmac_monarch_plus {
namespace {

// Chains take their factors from here and lines from wild_cal, so the two lists must agree.
const ChainRule kChain{.scatter = Scatter, .wilds = {{Wild, 2}, {Wildx3, 3}, {Wildx4, 4}}};

// Leans on the enum's order: a symbol added after the wilds would count as one.
bool IsWild(int symbol) {
    return symbol >= Wild;
}

// The run from the line's first cell. Until a symbol is fixed a plain wild counts and sets the factor to 2, however
// many lead; Wildx3 and Wildx4 become the run's symbol themselves. After it, every wild multiplies by its kind. A
// scatter ends the run.
Win WalkTarmacLine(const Board& board, const PayLine& line) {
    Win run{.symbol = Wild};
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (symbol == Scatter) {
            break;
        }
        if (run.symbol == Wild) {
            // A 0 ahead of the run's symbol is passed over uncounted; after it, a 0 ends the run.
            if (symbol == 0) {
                continue;
            }
            if (symbol == Wild) {
                run.multiplier = 2;
            } else {
                run.symbol = symbol;
            }
        } else if (symbol != run.symbol && !IsWild(symbol)) {
            break;
        } else if (IsWild(symbol)) {
            run.multiplier *= wild_cal(symbol);
        }
        run.wilds += IsWild(symbol);
        run.cells.push_back(cell);
        ++run.count;
    }
    return run;
}

const PrizeNumbers& Numbers() {
    // Built at the first call, since kPays is defined further down and a constant here could be
    // initialised before it.
    static const PrizeNumbers numbers(kPays, Scatter);
    return numbers;
}

}  // namespace

// Each row gives a symbol, the least count that pays, and the pays from that count up. The order
// of rows fixes the record numbers, so a row moved or put in between renumbers those after it.
const PayTable kPays{
    {方向盤, 3, {3, 10, 50}},          {輪胎, 3, {3, 10, 50}},          {活塞, 3, {5, 25, 200}},
    {骰子, 3, {5, 25, 200}},           {火星塞, 2, {2, 10, 50, 300}},   {加油站, 2, {2, 10, 50, 300}},
    {油桶, 2, {5, 20, 150, 1000}},     {黃卡車, 2, {5, 20, 150, 1000}}, {藍卡車, 2, {5, 25, 250, 5000}},
    {紫卡車, 2, {10, 50, 500, 10000}}, {Scatter, 2, {1, 5, 10, 100}},
};

int wild_cal(int symbol) {
    switch (symbol) {
        case Wild: return 2;
        case Wildx3: return 3;
        case Wildx4: return 4;
        default: return 1;
    }
}

Award 對獎規則試算(const Board& board, const Stake& stake) {
    ChainPair chains = ChainsFromBothEnds(board, kGrid, kChain, kPays, stake.totalBet);
    Award award{.outcome = {.scatters = std::move(chains.scatters)},
                .leftChain = std::move(chains.left),
                .rightChain = std::move(chains.right)};
    // Nine lines staked judge eighteen: 1 to 9 from the left, 10 to 18 over the same paths from
    // the right.
    const int judged = std::min<int>(stake.lines + kPaths, std::ssize(kLines));
    award.outcome.wins = JudgeLines(kLines, judged, [&](const PayLine& line) {
        Win run = WalkTarmacLine(board, line);
        run.pay = kPays.Pay(run.symbol, run.count);
        // Five 加油站 at a line bet of 1 give 300 * 0.5 = 150 on each of their two lines.
        run.amount = run.multiplier * stake.LineBet() * run.pay * stake.multiplier * (IsFive(run) ? 0.5 : 1);
        return run;
    });
    return award;
}

int AwardNumber(int symbol, int count) {
    return Numbers().NumberOf(symbol, count);
}

Win AwardOf(int number) {
    return Numbers().PrizeOf(number);
}

}  // namespace gh::tarmac_monarch_plus
