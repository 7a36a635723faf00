#include "games/slots/Wingdancer/Rules.h"

#include <map>

namespace gh::wingdancer {
namespace {

using namespace classic;

// symbol -> pays of a run of 0 to 3 on a line, and of the whole board
const std::map<int, std::array<double, 5>> kRates{
    {Wingdancer, {0, 0, 0, 80, 0}}, {藍花, {0, 0, 0, 70, 100}}, {紅花, {0, 0, 0, 50, 90}},
    {蜘蛛, {0, 0, 0, 20, 60}},      {橘花, {0, 0, 0, 30, 60}},  {玫瑰, {0, 0, 0, 18, 40}},
    {蚱蜢, {0, 0, 0, 14, 40}},      {蜜蜂, {0, 0, 0, 10, 40}},  {瓢蟲, {0, 2, 5, 10, 80}},
};
// By how many Wingdancer symbols lie on the board, 0 to 9.
constexpr std::array<double, 10> kCountRates{0, 0, 2, 5, 20, 40, 60, 80, 100, 250};
constexpr double kInsectBoardRate = 15;
constexpr double kFlowerLineRate = 10;
constexpr double kFlowerBoardRate = 40;

// The position here is the item's number and must stay in step with kItemMultipliers: item 0 is
// award 29 at 1000. Award 109 is not listed, so nine mixed insects bring no item.
constexpr std::array<int, kItemCount> kItemAwards{29, 39, 19, 59, 49, 99, 69, 79, 89, 花全盤xAll};
constexpr std::array<int, kItemCount> kItemMultipliers{1000, 1000, 250, 125, 125, 125, 75, 75, 75, 75};
// The tiers' thresholds, times the bet base, as single precision has them.
constexpr std::array<float, 5> kTiers{0.32f, 0.64f, 1.2f, 2.4f, 3.6f};

struct LineRun {
    int symbol = 0;
    int count = 0;
};

// Blank cells before the first symbol are skipped, but a blank after it ends the run like any
// other symbol.
LineRun GeneralAwards(const Board& cells) {
    LineRun run;
    bool ended = false;
    for (int cell : cells) {
        if (run.symbol == 0) {
            if (cell != 0) {
                run = {cell, 1};
            }
        } else if (cell == run.symbol) {
            ++run.count;
        } else {
            ended = true;
            break;
        }
    }
    // A broken Wingdancer run drops to count 0, so its key is 10 and its rate 0.
    if (ended && run.symbol == Wingdancer) {
        run.count = 0;
    }
    return run;
}

// Three flowers of mixed kinds make a flower line; three of one flower keep their own.
LineRun ThreeFlowerAward(const Board& cells, LineRun run) {
    int flowers = 0;
    for (int cell : cells) {
        // A line whose run isn't of a flower leaves at the first cell, so flowers further along
        // can't turn it into a flower line.
        if (!IsFlower(run.symbol) && flowers == 0) {
            break;
        }
        if (IsFlower(cell)) {
            run.symbol = cell;
            ++flowers;
        }
        // Blue, blue, red arrives as a run of 2 and leaves as key 113, paying 10. With only two
        // flowers the symbol may change to the later one, which costs nothing because flowers pay
        // 0 below three.
        if (run.count != 3 && flowers == 3) {
            run = {花全盤, 3};
        }
    }
    return run;
}

}  // namespace

bool IsFlower(int symbol) {
    return symbol == 藍花 || symbol == 紅花 || symbol == 橘花;
}

bool IsInsect(int symbol) {
    return symbol == 蜘蛛 || symbol == 蚱蜢 || symbol == 蜜蜂 || symbol == 瓢蟲;
}

double AwardRate(int key) {
    const int symbol = key / 10;
    const int count = key % 10;
    if (symbol == 昆蟲全盤) {
        return count == 9 ? kInsectBoardRate : 0;
    }
    if (symbol == 花全盤) {
        return count == 3 ? kFlowerLineRate : count == 9 ? kFlowerBoardRate : 0;
    }
    if (symbol == Wingdancer全盤) {
        return kCountRates.at(count);
    }
    // The series that a round wins pays its multiplier.
    if (key >= FreeGameX3 && key <= FreeGameX5) {
        return key - FreeGameX3 + 3;
    }
    const auto row = kRates.find(symbol);
    // Rows hold counts 0 to 3 and keep the full board at index 4, so 4 to 8 must be turned away
    // before the lookup. Key 99 reads index 4 of the ladybird's row, 80.
    if (row == kRates.end() || (count > 3 && count != 9)) {
        return 0;
    }
    return row->second[count == 9 ? 4 : count];
}

Outcome CalAllBingoLines(const Board& board, const Stake& stake) {
    const double factor = stake.multiplier;
    Outcome outcome;
    std::vector<int> lineSymbols;
    // Lines count from 1, and a stake of more lines than exist is cut to the eight there are.
    for (int line = 1; line <= std::min<int>(stake.lines, EightLines().size()); ++line) {
        const PayLine& cells = EightLines()[line - 1];
        const Board along = Along(board, cells);
        const LineRun run = ThreeFlowerAward(along, GeneralAwards(along));
        const double rate = AwardRate(AwardKey(run.symbol, run.count));
        if (rate > 0) {
            Win win = LineAward(cells, run.symbol, run.count, rate, stake);
            win.line = line;
            win.amount *= factor;
            outcome.wins.push_back(win);
            lineSymbols.push_back(run.symbol);
        }
    }
    // All eight lines won with one symbol.
    int award = 0;
    // The size test comes first because front() needs a non-empty list. Runs of one count too, so
    // ladybirds at the start of all eight lines make award 99 without filling the board. Eight
    // mixed flower lines give 11 x 10 + 9, the same 119 as nine flowers.
    if (lineSymbols.size() == EightLines().size() && std::ranges::count(lineSymbols, lineSymbols.front()) == 8) {
        award = AwardKey(lineSymbols.front(), 9);
    } else if (std::ranges::all_of(board, IsInsect)) {
        award = 昆蟲全盤xAll;
    } else if (std::ranges::all_of(board, IsFlower)) {
        award = 花全盤xAll;
    }
    // The win is added even at rate 0: nine Wingdancers make award 19, which pays nothing itself
    // but must be there for OverAllAward to report.
    if (award != 0) {
        const double rate = AwardRate(award);
        outcome.wins.push_back(BoardAward(award, AllCells(), rate, stake.totalBet * rate * factor));
    }
    // Paid on top of any full board. Two symbols give key 122 and rate 2; a single one adds no
    // win.
    if (const Cells dancers = CellsWith(board, Wingdancer); dancers.size() > 1) {
        const int key = Wingdancer全盤x0 + std::ssize(dancers);
        const double rate = AwardRate(key);
        outcome.wins.push_back(BoardAward(key, dancers, rate, stake.totalBet * rate * factor));
    }
    return outcome;
}

int OverAllAward(const Outcome& outcome) {
    for (const Win& win : outcome.wins) {
        // The upper limit keeps out a count of nine, whose key 129 also ends in 9.
        if (win.line == 0 && win.symbol % 10 == 9 && win.symbol < Wingdancer全盤x0) {
            return win.symbol;
        }
    }
    return 0;
}

std::optional<int> ItemOf(int award) {
    const auto item = std::ranges::find(kItemAwards, award);
    return item == kItemAwards.end() ? std::nullopt : std::optional(static_cast<int>(item - kItemAwards.begin()));
}

int ItemAward(int item) {
    return kItemAwards.at(item);
}

int ItemMultiplier(int item) {
    return kItemMultipliers.at(item);
}

int BetTier(double totalBet, double base) {
    int tier = 0;
    for (float factor : kTiers) {
        // Reaching a threshold exactly is enough, but widening shifts it: 1.2f x 100 is slightly
        // over 120, so a bet of 120 stays in tier 2.
        tier += totalBet >= static_cast<double>(factor) * base ? 1 : 0;
    }
    return tier;
}

double ItemScore(int item, double totalBet, double base) {
    // Tier 0 makes the item worth nothing. Item 0 at a bet of 400 on a base of 100 is 5 x 1000 x
    // 100 = 500000.
    return BetTier(totalBet, base) * ItemMultiplier(item) * base;
}

std::optional<JackpotShare> JackpotShareOf(int award, double totalBet, double base) {
    constexpr std::array kGroupA{69, 79, 89};
    constexpr std::array kGroupB{19, 29, 39, 49, 59, 99};
    const bool a = std::ranges::count(kGroupA, award) > 0;
    if (!a && std::ranges::count(kGroupB, award) == 0) {
        return std::nullopt;
    }
    // Group B compares with the thresholds as single precision has them.
    const auto below = [&](double limit) {
        return totalBet < (a ? limit : static_cast<double>(static_cast<float>(limit))) * base;
    };
    // The limits must be tested in rising order, as each band relies on the earlier ones having
    // returned. A bet too small gives a share of 0, which differs from the nullopt of an award
    // outside both groups.
    if (below(0.08)) {
        return JackpotShare{};
    }
    if (below(0.24)) {
        return a ? JackpotShare{0.125, "X 1/8"} : JackpotShare{0.25, "X 1/4"};
    }
    if (below(0.32)) {
        return a ? JackpotShare{0.25, "X 1/4"} : JackpotShare{0.5, "X 1/2"};
    }
    return a ? JackpotShare{0.5, "X 1/2"} : JackpotShare{1, "X 1/1"};
}

}  // namespace gh::wingdancer
