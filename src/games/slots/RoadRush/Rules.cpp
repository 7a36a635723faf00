/*
 * Turns a board into wins by walking each played path from both ends, then gathering scatters from
 * both edges. One table of prizes serves both directions of the numbering: AwardNumber decides
 * which runs are reported, and AwardOf tells which symbol and count a server price belongs to.
 * Judge and DrawnMultipliers share the same walk and the same rule for full runs, so a multiplier
 * drawn for a side belongs to the run judged there. Nothing is kept between calls.
 */
#include "games/slots/RoadRush/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::road_rush {
namespace {

// The counts that pay, by symbol; the prizes are numbered through this table from 1.
struct PrizeRow {
    int symbol;
    int fromCount;
};
// Row order is part of the numbering: a row takes 5 - fromCount + 1 numbers after the row before
// it, so moving a row or changing its count shifts the prizes behind it, and the server's prices
// with them.
constexpr PrizeRow kPrizeRows[] = {
    {方向盤, 3}, {輪胎, 3},   {活塞, 3},   {骰子, 3},   {火星塞, 2},  {加油站, 2},
    {油桶, 2},   {綠卡車, 2}, {藍卡車, 2}, {红卡車, 1}, {Scatter, 2},
};
constexpr int kMostCount = 5;

// Leading wilds join the symbol after them; a scatter ends the run.
Win Walk(const Board& board, const PayLine& line) {
    Win run;
    int main = None;
    for (int cell : line) {
        const int symbol = board.at(cell);
        if (symbol == Scatter) break;
        // Wild, wild, dice becomes a dice run of three holding two wilds. Wilds alone stay Wild,
        // which has no prize row, so Judge reports nothing for them.
        if (main == None || main == Wild) main = symbol;
        if (symbol != main && symbol != Wild) break;
        run.cells.push_back(cell);
        run.wilds += symbol == Wild;
    }
    run.symbol = main;
    run.count = static_cast<int>(run.cells.size());
    return run;
}

struct ScatterPass {
    Cells scatters, wilds;
    // Counts reels held by a wild too, so that Judge can tell a pass that crossed the whole grid.
    int reels = 0;
};

// Each reel gives its topmost scatter or wild; the first reel with neither ends the pass.
ScatterPass PassFrom(const Board& board, bool fromLeft) {
    ScatterPass pass;
    for (int step = 0; step < kGrid.Reels(); ++step) {
        const int reel = fromLeft ? step : kGrid.Reels() - 1 - step;
        const Cells cells = kGrid.CellsOf(reel);
        // A wild above a scatter takes the reel, and that scatter is not counted.
        const auto link =
            std::ranges::find_if(cells, [&](int cell) { return board.at(cell) == Scatter || board.at(cell) == Wild; });
        if (link == cells.end()) break;
        (board.at(*link) == Scatter ? pass.scatters : pass.wilds).push_back(*link);
        ++pass.reels;
    }
    return pass;
}

}  // namespace

const Grid kGrid(5, 3);

const PayTable kPays{
    {方向盤, 3, {5, 15, 50}},       {輪胎, 3, {5, 15, 50}},
    {活塞, 3, {5, 20, 75}},         {骰子, 3, {10, 25, 100}},
    {火星塞, 2, {2, 10, 30, 150}},  {加油站, 2, {2, 15, 40, 200}},
    {油桶, 2, {3, 20, 60, 300}},    {綠卡車, 2, {5, 25, 100, 500}},
    {藍卡車, 2, {5, 30, 150, 750}}, {红卡車, 1, {2, 10, 50, 250, 2500}},
    {Scatter, 2, {1, 3, 10, 100}},
};

const LineTable& Lines() {
    return NinePathsBothWays5x3();
}

int AwardNumber(int symbol, int count) {
    int number = 0;
    for (const PrizeRow& row : kPrizeRows) {
        if (row.symbol == symbol) {
            // 火星塞 at count 3 comes after four rows of three prizes: 12 + 3 - 2 + 1 = 14.
            return count >= row.fromCount && count <= kMostCount ? number + count - row.fromCount + 1 : 0;
        }
        number += kMostCount - row.fromCount + 1;
    }
    return 0;
}

std::optional<PayTable::SymbolCount> AwardOf(int number) {
    for (const PrizeRow& row : kPrizeRows) {
        const int counts = kMostCount - row.fromCount + 1;
        if (number >= 1 && number <= counts) return PayTable::SymbolCount{row.symbol, row.fromCount + number - 1};
        // Leaves the place among the remaining rows: 29 is down to 1 at 藍卡車, its count of two.
        // Zero and negative numbers match no row.
        number -= counts;
    }
    return std::nullopt;
}

PayTable PaysOf(const ServerPays& server) {
    return PayTable::FromServer(server, AwardOf);
}

int Multipliers::Of(int line) const {
    const std::vector<int>& side = line <= kPaths ? left : right;
    const int index = (line - 1) % kPaths;
    return index < std::ssize(side) ? side[index] : 1;
}

Multipliers DrawnMultipliers(const Board& board, int played, const std::function<int()>& draw) {
    Multipliers drawn{.left = std::vector<int>(kPaths, 1), .right = std::vector<int>(kPaths, 1)};
    for (int path = 1; path <= std::min(played, kPaths); ++path) {
        const Win left = Walk(board, Lines().at(path - 1));
        if (left.wilds > 0) drawn.left[path - 1] = draw();
        // Judge prices no right run here either, so a draw would be spent on nothing.
        if (left.count == kGrid.Reels()) continue;
        if (Walk(board, Lines().at(path - 1 + kPaths)).wilds > 0) drawn.right[path - 1] = draw();
    }
    return drawn;
}

Judgement Judge(const Board& board, const PayTable& pays, const Multipliers& multipliers, double betUnit, int played) {
    Judgement judged;
    // The run is taken by value because it is stamped with its line and multiplier, then moved
    // into the outcome.
    const auto price = [&](Win run, int line) {
        run.line = line;
        run.multiplier = multipliers.Of(line);
        if (AwardNumber(run.symbol, run.count) == 0) return;
        run.pay = pays.Pay(run.symbol, run.count);
        run.amount = run.pay * betUnit * run.multiplier;
        judged.outcome.wins.push_back(std::move(run));
    };
    for (int path = 1; path <= std::min(played, kPaths); ++path) {
        const Win left = Walk(board, Lines().at(path - 1));
        const bool whole = left.count == kGrid.Reels();
        price(left, path);
        if (!whole) price(Walk(board, Lines().at(path - 1 + kPaths)), path + kPaths);
    }

    // From the right first; a pass over every reel is the left one's. It counts when it holds two to four scatters.
    ScatterPass right = PassFrom(board, false);
    // Clearing the wilds as well keeps a full pass from being listed twice. Short of that, some
    // reel stopped both passes, so they share no cell.
    if (right.reels == kGrid.Reels()) right = {};
    if (std::ssize(right.scatters) < 2 || std::ssize(right.scatters) > 4) right.scatters.clear();
    const ScatterPass left = PassFrom(board, true);
    Scatters& scatters = judged.outcome.scatters;
    scatters.cells = right.scatters;
    scatters.cells.insert(scatters.cells.end(), left.scatters.begin(), left.scatters.end());
    judged.scatterWilds = right.wilds;
    judged.scatterWilds.insert(judged.scatterWilds.end(), left.wilds.begin(), left.wilds.end());
    if (scatters.Count() > 1) {
        scatters.pay = pays.Pay(Scatter, scatters.Count());
        // Four scatters at odds of 10, a bet unit of 2 and nine paths give 180; the line
        // multipliers take no part.
        scatters.amount = scatters.pay * betUnit * played;
        scatters.isWin = scatters.amount > 0;
    } else {
        scatters.cells.clear();
    }
    return judged;
}

}  // namespace gh::road_rush
