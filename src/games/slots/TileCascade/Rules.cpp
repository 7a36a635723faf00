/*
 * Turns a dealt run of boards into a cascade's steps, wins and scatter counts. EvaluateSpin cuts
 * the cells into boards and hands them in order to EvaluateStep, which walks a way from each row
 * of the first reel, prices it and sorts the winners into cells that leave and cells that turn
 * wild. NextBoard uses those two lists to build the board that follows. Nothing is kept between
 * calls; what carries over travels in the Step.
 */
#include "games/slots/TileCascade/Rules.h"

#include <algorithm>

#include "slot/kit/rules/Ways.h"

namespace gh::tile_cascade {
namespace {

constexpr int kLeastReels = 3;

// The reel without a match ends the way: before the third reel there is no way at all.
std::optional<Way> WalkWay(const TileSet& tiles, const Board& board, int row) {
    const Grid& grid = tiles.grid;
    const int tile = board.at(grid.Cell(0, row));
    // A way starts on a plain tile only; a wild or gold tile on the first reel starts none.
    if (!tiles.IsPlain(tile)) {
        return std::nullopt;
    }
    Way way{.tile = tile, .row = row, .reels = 1, .cells = {grid.Cell(0, row)}};
    for (int reel = 1; reel < grid.Reels(); ++reel) {
        int matches = 0;
        for (int cell : grid.CellsOf(reel)) {
            const int other = board.at(cell);
            // A wild is listed in `wilds` and never in `gold`, so a winning wild leaves the board
            // with the plain tiles.
            if (other == tiles.wild || other == tile || other == tile + TileSet::kGold) {
                ++matches;
                way.cells.push_back(cell);
                if (other == tiles.wild) {
                    way.wilds.push_back(cell);
                } else if (other != tile) {
                    way.gold.push_back(cell);
                }
            }
        }
        // Must come before the multiplication: a reel with no match would bring the ways to 0.
        // Matches of 2, 1 and 3 on the reels after the first give 6 ways over 4 reels.
        if (matches == 0) {
            break;
        }
        ++way.reels;
        way.ways *= matches;
    }
    if (way.reels < kLeastReels) {
        return std::nullopt;
    }
    return way;
}

// Equal tiles on the first reel start separate ways that share their later cells. Each way is
// paid, but a shared cell may be removed or turned only once.
void AddOnce(Cells& cells, int cell) {
    if (std::ranges::find(cells, cell) == cells.end()) {
        cells.push_back(cell);
    }
}

ScatterCount CountScatterTiles(const TileSet& tiles, const Board& board) {
    ScatterCount count;
    const Grid& grid = tiles.grid;
    for (int reel = 0; reel < grid.Reels(); ++reel) {
        bool shows = false;
        for (int cell : grid.CellsOf(reel)) {
            if (tiles.IsScatter(board.at(cell))) {
                shows = true;
                count.cells.push_back(cell);
                if (board.at(cell) == tiles.superScatter) {
                    count.super.push_back(cell);
                }
            }
        }
        // The count rises only for a reel that shows a scatter, and passes 2 once. Scatters on
        // reels 0, 2 and 4 of five give 3 reels and a `secondReel` of 2; two on the same reel
        // count as one reel.
        if (shows && ++count.reels == 2 && reel + 1 < grid.Reels()) {
            count.secondReel = reel;
        }
    }
    return count;
}

}  // namespace

int StepMultiplier(int step, bool freeGame) {
    const Ladder& ladder = freeGame ? kFreeLadder : kLadder;
    // Steps past the ladder's end stay on its last rung: step 6 of a free game gives 10.
    return ladder.at(std::clamp(step, 0, static_cast<int>(ladder.size()) - 1));
}

int Step::DropCode(const Grid& grid, int reel) const {
    int code = 0;
    for (int cell : grid.CellsOf(reel)) {
        if (std::ranges::find(removed, cell) != removed.end()) {
            // Digits follow the grid's cell order, not that of `removed`. A row above 9 would take
            // two digits and blur the code.
            code = code * 10 + grid.RowOf(cell) + 1;
        }
    }
    return code;
}

Step EvaluateStep(const TileSet& tiles, const PayTable& pays, Board board, int index, bool freeGame, double totalBet) {
    Step step{.board = std::move(board), .index = index, .multiplier = StepMultiplier(index, freeGame)};
    for (int row = 0; row < tiles.grid.Rows(0); ++row) {
        std::optional<Way> way = WalkWay(tiles, step.board, row);
        if (!way) {
            continue;
        }
        way->pay = pays.Pay(way->tile, way->reels);
        way->amount = way->pay * totalBet * way->ways * step.multiplier;
        step.win += way->amount;
        for (int cell : way->cells) {
            AddOnce(step.winners, cell);
        }
        for (int cell : way->gold) {
            AddOnce(step.turnsWild, cell);
        }
        step.ways.push_back(std::move(*way));
    }
    std::ranges::sort(step.winners);
    std::ranges::sort(step.turnsWild);
    // Copied from the sorted winners, so `removed` is in cell order too.
    std::ranges::copy_if(step.winners, std::back_inserter(step.removed),
                         [&](int cell) { return std::ranges::find(step.turnsWild, cell) == step.turnsWild.end(); });
    step.scatters = CountScatterTiles(tiles, step.board);
    return step;
}

std::vector<Step> EvaluateSpin(const TileSet& tiles, const PayTable& pays, const Board& cells, bool freeGame,
                               double totalBet) {
    const int size = tiles.CellsPerStep();
    // Cells left over after the last full board are ignored; no full board gives no steps.
    const int count = static_cast<int>(cells.size()) / size;
    std::vector<Step> steps;
    for (int index = 0; index < count; ++index) {
        steps.push_back(EvaluateStep(tiles, pays, BoardAt(cells, index, size), index, freeGame, totalBet));
        // The losing board is kept as the last step. If the dealt boards run out first, the last
        // step is a winning one.
        if (!steps.back().IsWin()) {
            break;
        }
    }
    return steps;
}

double TotalWin(const std::vector<Step>& steps) {
    double total = 0;
    for (const Step& step : steps) {
        total += step.win;
    }
    return total;
}

ScatterCount SpinScatters(const TileSet& tiles, const Board& cells, const std::vector<Step>& steps, bool lastDealt) {
    const int size = tiles.CellsPerStep();
    const int count = static_cast<int>(cells.size()) / size;
    if (lastDealt && count > 0) {
        return CountScatterTiles(tiles, BoardAt(cells, count - 1, size));
    }
    return steps.empty() ? ScatterCount() : steps.back().scatters;
}

Board NextBoard(const TileSet& tiles, const Step& step, const std::function<int(int reel)>& draw) {
    Board board = step.board;
    // The cells index the board before anything falls, so the gold tiles must turn before the
    // collapse moves them.
    for (int cell : step.turnsWild) {
        board[cell] = tiles.wild;
    }
    return Collapse(board, tiles.grid, step.removed, draw);
}

double SuperScatterRate(int count) {
    constexpr std::array<double, 5> kRates{0, 50, 500, 5000, 100000};
    // The count is the index: 3 gives 5000, and a count outside 0 to 4 gives 0. Scatter reels
    // aren't looked at here.
    return count >= 0 && count < std::ssize(kRates) ? kRates[count] : 0;
}

}  // namespace gh::tile_cascade
