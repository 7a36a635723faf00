/*
 * Prices a board by turning each award into a key and looking its rate up in one table. Played
 * lines are judged first, then awards over the whole board join the same outcome, so a symbol can
 * pay both ways. The key functions and the table's rows must stay in step.
 */
#include "games/slots/Mighty8/Rules.h"

namespace gh::mighty8 {
namespace {

using namespace classic;

const Group kSevens{紅7, 藍7};

// By the tens and the units of the award's key: the line, then from three to nine anywhere.
const PayTable kRates{
    {櫻桃, 0, {10, 0, 0, 0, 4, 10, 50, 300, 2000, 10000}},
    {柳橙, 0, {14, 0, 0, 0, 5, 20, 100, 600, 4000, 20000}},
    {葡萄, 0, {16, 0, 0, 0, 7, 30, 150, 900, 6000, 30000}},
    {西瓜, 0, {20, 0, 0, 0, 10, 40, 200, 1200, 8000, 40000}},
    {銅鐘, 0, {30, 0, 0, 4, 10, 50, 250, 1500, 10000, 50000}},
    {星星, 0, {50, 0, 0, 5, 20, 100, 500, 3000, 20000, 60000}},
    {Bar, 0, {100, 0, 0, 7, 40, 200, 1000, 6000, 30000, 70000}},
    {Any7連線 / 10, 0, {200, 0, 0, 12, 80, 400, 2000, 12000, 50000, 100000}},
    {紅7_連線 / 10, 0, {300}},
    {藍7_連線 / 10, 0, {1000}},
    {九不同Line / 10, 0, {100}},
};

// A line of one colour of seven is caught by the first test and pays its own rate; only mixed
// colours fall through to the any-seven rate.
Win CalLTR(const Board& board, const PayLine& line, const Stake& stake) {
    const Board symbols = Along(board, line);
    if (AllAlike(symbols) && symbols.front() >= 櫻桃 && symbols.front() <= Any7) {
        return LineAward(line, symbols.front(), kSide, AwardRate(LineKey(symbols.front())), stake);
    }
    return AllIn(symbols, kSevens) ? LineAward(line, Any7, kSide, AwardRate(Any7連線), stake) : Win();
}

}  // namespace

int LineKey(int symbol) {
    switch (symbol) {
        case 紅7: return 紅7_連線;
        case 藍7: return 藍7_連線;
        case Any7: return Any7連線;
        default: return PayKey(symbol, 0);
    }
}

// The count must stay below ten: 80 + 9 is nine sevens, but 80 + 10 would read as the red seven
// line.
int CountKey(int symbol, int count) {
    return LineKey(symbol) + count;
}

double AwardRate(int key) {
    return kRates.Pay(key / 10, key % 10);
}

Outcome CalAllBingoLines(const Board& board, const Stake& stake) {
    Outcome outcome;
    outcome.wins =
        JudgeLines(EightLines(), stake.lines, [&](const PayLine& line) { return CalLTR(board, line, stake); });
    const auto award = [&](int key, const Cells& cells) {
        // With no sevens the key is 80, the any-seven line's, which has a rate of 200, so the
        // empty check keeps it from paying.
        if (const double rate = AwardRate(key); rate > 0 && !cells.empty()) {
            outcome.wins.push_back(BoardAward(key, cells, rate, stake.totalBet * kBoardBetShare * rate));
        }
    };
    if (AllDifferent(board)) {
        award(九不同Line, AllCells());
    }
    for (int symbol : {櫻桃, 柳橙, 葡萄, 西瓜, 銅鐘, 星星, Bar, Any7}) {
        const Cells cells = symbol == Any7 ? CellsIn(board, kSevens) : CellsWith(board, symbol);
        award(CountKey(symbol, std::ssize(cells)), cells);
    }
    return outcome;
}

}  // namespace gh::mighty8
