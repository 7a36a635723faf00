#include "games/slots/two_way/Rules.h"

namespace gh::two_way {
namespace {

constexpr double kWildDoubles = 2;
const SymbolRoles kRoles{.wilds = {{Wild, kWildDoubles}}, .scatters = {Scatter}, .stacking = WildStacking::Highest};

// Each reel gives its topmost scatter or wild, until one has neither. Only a scatter opens the chain.
Win WalkChain(const Board& board, int firstReel, int direction) {
    Win chain{.symbol = Scatter};
    for (int reel = firstReel; reel >= 0 && reel < kGrid.Reels(); reel += direction) {
        const Cells cells = kGrid.CellsOf(reel);
        const auto link = std::ranges::find_if(cells, [&](int cell) { return board.at(cell) >= Wild; });
        if (link == cells.end() || (reel == firstReel && board[*link] == Wild)) {
            break;
        }
        chain.cells.push_back(*link);
        chain.wilds += board[*link] == Wild;
        ++chain.count;
    }
    return chain;
}

// What spans all five reels pays once, from the left.
bool IsRepeat(const Win& fromTheRight) {
    return fromTheRight.count == kGrid.Reels();
}

void PriceChain(Win& chain, const Stake& stake, Scatters& both) {
    chain.pay = kPays.Pay(Scatter, chain.count);
    chain.multiplier = chain.wilds > 0 ? kWildDoubles : 1;
    chain.amount = stake.totalBet * chain.pay * chain.multiplier;
    if (chain.pay > 0) {
        both.isWin = true;
        both.amount += chain.amount;
        both.cells.insert(both.cells.end(), chain.cells.begin(), chain.cells.end());
    }
}

std::vector<Win> Prizes() {
    std::vector<Win> prizes;
    for (int symbol = 牌9; symbol <= Scatter; ++symbol) {
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) {
            prizes.push_back({.symbol = symbol, .count = count, .pay = pay});
        }
    }
    return prizes;
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = BothWays({
    {1, 4, 7, 10, 13},
    {0, 3, 6, 9, 12},
    {2, 5, 8, 11, 14},
    {0, 4, 8, 10, 12},
    {2, 4, 6, 10, 14},
    {0, 3, 7, 9, 12},
    {2, 5, 7, 11, 14},
    {1, 3, 6, 9, 13},
    {1, 5, 8, 11, 13},
});

const PayTable kPays{
    {牌9, 3, {5, 15, 100}},        {牌10, 3, {5, 15, 100}},
    {牌J, 3, {5, 20, 200}},        {牌Q, 3, {5, 20, 200}},
    {牌K, 3, {5, 25, 300}},        {牌A, 3, {10, 30, 500}},
    {船舵, 2, {3, 20, 100, 1000}}, {船錨, 2, {3, 20, 100, 1000}},
    {海圖, 2, {5, 50, 250, 2500}}, {雙刀, 1, {2, 10, 100, 500, 5000}},
    {Scatter, 2, {1, 5, 10, 100}},
};

Award 對獎規則試算(const Board& board, const Stake& stake) {
    Award award{.leftChain = WalkChain(board, 0, 1), .rightChain = WalkChain(board, kGrid.Reels() - 1, -1)};
    std::vector<Win>& wins = award.outcome.wins;
    wins = JudgeLines(kLines, std::ssize(kLines), [&](const PayLine& line) {
        Win run = WalkLine(board, line, kRoles);
        run.pay = kPays.Pay(run.symbol, run.count);
        run.amount = run.multiplier * stake.LineBet() * run.pay * stake.multiplier;
        return run;
    });
    std::erase_if(
        wins, [&](const Win& win) { return PathOf(win.line) > stake.lines || (win.line > kPaths && IsRepeat(win)); });

    PriceChain(award.leftChain, stake, award.outcome.scatters);
    if (!IsRepeat(award.rightChain)) {
        PriceChain(award.rightChain, stake, award.outcome.scatters);
    }
    return award;
}

int AwardNumber(int symbol, int count) {
    const auto isBefore = [&](const Win& prize) { return PayKey(prize.symbol, prize.count) < PayKey(symbol, count); };
    return 1 + static_cast<int>(std::ranges::count_if(Prizes(), isBefore));
}

Win AwardOf(int number) {
    const std::vector<Win> prizes = Prizes();
    return number >= 1 && number <= std::ssize(prizes) ? prizes[number - 1] : Win();
}

}  // namespace gh::two_way
