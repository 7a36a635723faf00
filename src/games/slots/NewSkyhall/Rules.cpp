/*
 * Prices a finished board for a stake. Each played line is walked from its first cell into a run,
 * which the pay table prices by symbol and count; the scatter chain is walked and paid apart, on
 * the total bet. Both amounts are worked out plain, and only then multiplied by the product of the
 * wilds on the whole grid.
 */
#include "games/slots/NewSkyhall/Rules.h"

namespace gh::new_skyhall {
namespace {

// Wilds join a chain without a factor of their own.
const ChainRule kChain{.scatter = Scatter, .wilds = {{Wildx1, 1}, {Wildx2, 1}, {Wildx3, 1}}};

// Relies on the wilds standing last in the enum: a symbol added after them would count as wild.
bool IsWild(int symbol) {
    return symbol >= Wildx1;
}

// Until a symbol is fixed a Wildx1 counts without fixing it; any other symbol, Wildx2 and Wildx3 among them, becomes
// the run's symbol. After it the same symbol and every wild count. A scatter ends the run.
Win WalkSkyhallLine(const Board& board, const PayLine& line) {
    Win run{.symbol = Wildx1};
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (symbol == Scatter) {
            break;
        }
        if (run.symbol == Wildx1) {
            if (symbol == 0) {
                // An empty cell is passed over uncounted while no symbol is fixed; later it ends
                // the run.
                continue;
            }
            if (symbol != Wildx1) {
                run.symbol = symbol;
            }
        } else if (symbol != run.symbol && !IsWild(symbol)) {
            break;
        }
        run.wilds += IsWild(symbol);
        run.cells.push_back(cell);
        ++run.count;
    }
    return run;
}

}  // namespace

// Cells are numbered down each reel, three to a reel: cell 7 is the middle of the third.
const Grid kGrid(6, 3);

const LineTable kLines{
    {1, 4, 7, 10, 13, 16}, {0, 3, 6, 9, 12, 15},  {2, 5, 8, 11, 14, 17}, {0, 4, 8, 11, 13, 15},
    {2, 4, 6, 9, 13, 17},  {1, 4, 8, 11, 13, 16}, {1, 4, 6, 9, 13, 16},  {2, 5, 7, 10, 14, 17},
    {0, 3, 7, 10, 12, 15}, {1, 5, 8, 11, 14, 16}, {1, 3, 6, 9, 12, 16},  {2, 5, 7, 10, 12, 15},
};

// The second number is the shortest paying count: four Logo pay 50, two Scatter pay 1.
const PayTable kPays{
    {輪胎, 3, {3, 10, 50, 100}},       {活塞, 3, {3, 10, 50, 100}},        {鑰匙, 3, {5, 25, 250, 500}},
    {手錶, 3, {5, 25, 250, 500}},      {Logo, 3, {10, 50, 500, 1000}},     {方向盤, 3, {10, 50, 500, 1000}},
    {儀錶板, 3, {20, 150, 900, 3000}}, {藍車, 3, {20, 150, 900, 3000}},    {橙車, 3, {25, 250, 2000, 10000}},
    {紅車, 3, {50, 500, 5000, 20000}}, {Scatter, 2, {1, 5, 10, 100, 500}},
};

Award 對獎規則試算(const Board& board, const Stake& stake) {
    Award award;
    Outcome& outcome = award.outcome;
    outcome.wins = JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkSkyhallLine(board, line);
        run.pay = kPays.Pay(run.symbol, run.count);
        run.amount = stake.LineBet() * run.pay;
        return run;
    });
    Win chain = WalkChain(board, kGrid, kChain, ChainEnd::Left);
    PayChain(chain, kPays, stake.totalBet, outcome.scatters);

    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (board.at(cell) == Wildx2 || board.at(cell) == Wildx3) {
            // Factors multiply rather than add: one Wildx2 and two Wildx3 make 2 * 3 * 3 = 18.
            award.product *= board[cell] == Wildx2 ? 2 : 3;
            award.wilds.push_back(cell);
        }
    }
    for (Win& win : outcome.wins) {
        win.multiplier = award.product;
        win.amount *= award.product;
    }
    outcome.scatters.amount *= award.product;
    return award;
}

}  // namespace gh::new_skyhall
