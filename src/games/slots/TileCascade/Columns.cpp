/*
 * Works out which tiles stand beyond each reel's window in every step of a cascade, and moves them
 * in when a step drops. The planners, PlanNextBoards and PlanQueue, turn boards and steps into one
 * ColumnPlan per reel, which SetPlans gives to the component. The component keeps a fixed set of
 * views per reel and reads their faces from the plans by step. A drop slides views and reel cells
 * to their new rows, shows the next board, and then ShowStep puts everything home and repaints it
 * for the next step.
 */
#include "games/slots/TileCascade/Columns.h"

#include "engine/draw/Canvas.h"

namespace gh::tile_cascade {
namespace {

// Counts the step's removed cells that lie on this reel. A step past the end of `steps` removes
// nothing, so there may be one more board than there are steps.
int RemovedOn(const Grid& grid, const std::vector<Step>& steps, std::size_t step, int reel) {
    if (step >= steps.size()) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(steps[step].removed, [&grid, reel](int cell) { return grid.ReelOf(cell) == reel; }));
}

// The planner numbers waiting places from the top, as cells are, while a ColumnPlan wants the
// lowest first: {9, 6, 2, 3} becomes {3, 2, 6, 9}.
std::vector<int> LowestFirst(std::vector<int> topFirst) {
    std::ranges::reverse(topFirst);
    return topFirst;
}

}  // namespace

int WaitingFace(const TileSet& tiles, int reel, bool scatterOnReel, int tile, const PlainDraw& plain) {
    const bool firstReel = reel == 0;
    const bool outerReel = firstReel || reel == tiles.grid.Reels() - 1;
    const bool superScatter = tiles.superScatter != 0 && tile == tiles.superScatter;
    // Without a scatter on the reel every scatter is replaced; with one, only a super scatter on
    // the first reel is. `plain` is called in these cases alone, so a source that draws is not
    // advanced by other tiles.
    if ((!scatterOnReel && tiles.IsScatter(tile)) || (scatterOnReel && firstReel && superScatter)) {
        return plain();
    }
    // kGold is the distance from a plain tile to its gold one. With a kGold of 10, gold 14 waits
    // as 4 on an outer reel and stays 14 on an inner one.
    return tiles.IsGold(tile) && outerReel ? tile - TileSet::kGold : tile;
}

// Plans each reel by itself in passes over the steps: first every place is filled from the next
// board or by a draw, then faces are copied back from later steps. Fillers are drawn step by step
// from the lowest place up, then for the last tile above and the tile below, so changing the loops
// changes which draw lands where. Without boards the plans stay empty.
std::vector<ColumnPlan> PlanNextBoards(const TileSet& tiles, const std::vector<Board>& boards,
                                       const std::vector<Step>& steps, const FillerDraw& draw, const PlainDraw& plain,
                                       const std::vector<int>& belowFaces) {
    const Grid& grid = tiles.grid;
    const std::size_t count = boards.size();
    std::vector<ColumnPlan> plans(grid.Reels());
    for (int reel = 0; reel < grid.Reels() && count > 0; ++reel) {
        const Cells cells = grid.CellsOf(reel);
        const int rows = static_cast<int>(cells.size());
        // A reel shows one scatter at most, its server's tiles included.
        bool scatter = std::ranges::any_of(boards, [&](const Board& board) {
            return std::ranges::any_of(cells, [&](int cell) { return tiles.IsScatter(board.at(cell)); });
        });
        // A drawn scatter sets the flag, so later fillers of this reel are asked for without one.
        const auto filler = [&] {
            const int tile = draw(reel, !scatter);
            scatter = scatter || tiles.IsScatter(tile);
            return tile;
        };
        // `scatter` is read at the time of the call and already covers all boards, so a scatter of
        // the next board keeps its face. What changes here is a super scatter on the first reel
        // and gold on the outer reels.
        const auto taken = [&](int tile) { return WaitingFace(tiles, reel, scatter, tile, plain); };
        // By step, the top waiting tile first.
        std::vector<std::vector<int>> waiting(count, std::vector<int>(rows));
        std::vector<bool> refills(count, true);
        // -1 marks a step with no tile to slide into the lowest place from within the waiting
        // ones: the reel drops nothing, or it loses all its rows.
        std::vector<int> placeholder(count, -1);
        for (std::size_t step = 0; step < count; ++step) {
            // The last board has no successor, so nothing counts as removed there and all its
            // waiting tiles are drawn.
            const int removed = step + 1 < count ? RemovedOn(grid, steps, step, reel) : 0;
            refills[step] = step + 1 == count || removed > 0;
            for (int place = rows - 1; place >= 0; --place) {
                // With 4 rows and 2 removed, places 3 and 2 take rows 1 and 0 of the next board,
                // place 1 is left for a face of the next step, and place 0 is drawn.
                if (removed == 0) {
                    waiting[step][place] = filler();
                } else if (place >= rows - removed) {
                    // The lowest carry the next board's top rows.
                    waiting[step][place] = taken(boards[step + 1].at(cells[place - (rows - removed)]));
                } else if (place == rows - 1 - removed) {
                    placeholder[step] = place;
                } else {
                    waiting[step][place] = filler();
                }
            }
        }
        // The tile that slides down to the lowest waiting place already shows what that place shows next.
        for (std::size_t step = 0; step + 1 < count; ++step) {
            // A placeholder lies above the lowest place, so the lowest place read here was filled
            // in the first pass and is not an empty 0.
            if (placeholder[step] >= 0) {
                waiting[step][placeholder[step]] = waiting[step + 1][rows - 1];
            }
        }
        // While a reel drops nothing, the tile just above it stays as it is.
        for (std::size_t step = 0; step < count; ++step) {
            if (!refills[step]) {
                // The search finds a step because the last one is marked as refilled. If steps 0
                // and 1 drop nothing and step 2 does, both take the lowest face of step 2.
                const auto next =
                    std::find(refills.begin() + static_cast<std::ptrdiff_t>(step) + 1, refills.end(), true);
                waiting[step][rows - 1] = waiting[static_cast<std::size_t>(next - refills.begin())][rows - 1];
            }
        }
        ColumnPlan& plan = plans[reel];
        for (std::size_t step = 0; step < count; ++step) {
            plan.waiting.push_back(LowestFirst(waiting[step]));
            // The tile above shows what waits lowest in the next step. That may be a filler, which
            // has not been through WaitingFace yet. The last step has no next one and draws.
            plan.above.push_back(step + 1 < count ? taken(waiting[step + 1][rows - 1]) : filler());
        }
        // Kept, but for a second scatter of the reel.
        const int kept = reel < std::ssize(belowFaces) ? belowFaces[reel] : 0;
        // By now `scatter` also covers the fillers drawn for this reel, so a given scatter gives
        // way to those too. A reel past the end of `belowFaces` counts as given none.
        plan.below = kept != 0 && !(scatter && tiles.IsScatter(kept)) ? kept : filler();
    }
    return plans;
}

// Each reel is one run of draws, so the limit of one scatter spans the tiles above and the rows
// together. Whatever `waiting` held before is replaced.
Board DrawStartBoard(const TileSet& tiles, int above, const FillerDraw& draw, std::vector<std::vector<int>>& waiting) {
    const Grid& grid = tiles.grid;
    Board board(grid.CellCount());
    waiting.assign(grid.Reels(), {});
    for (int reel = 0; reel < grid.Reels(); ++reel) {
        bool scatter = false;
        const auto next = [&] {
            const int tile = draw(reel, !scatter);
            scatter = scatter || tiles.IsScatter(tile);
            return tile;
        };
        for (int place = 0; place < above; ++place) {
            // Inserting at the front turns the draws from the top into the lowest first: 101 and
            // then 20 leave {20, 101}.
            waiting[reel].insert(waiting[reel].begin(), next());
        }
        for (int cell : grid.CellsOf(reel)) {
            board[cell] = next();
        }
    }
    return board;
}

// Lays out one queue per reel and moves a window of its rows plus one tile along it. The window
// advances by the number of rows each step removes, so a tile seen waiting is the one that lands
// later.
std::vector<ColumnPlan> PlanQueue(const TileSet& tiles, const std::vector<Board>& boards,
                                  const std::vector<Step>& steps, const FillerDraw& draw) {
    const Grid& grid = tiles.grid;
    const std::size_t count = boards.size();
    std::vector<ColumnPlan> plans(grid.Reels());
    for (int reel = 0; reel < grid.Reels() && count > 0; ++reel) {
        const Cells cells = grid.CellsOf(reel);
        const int rows = static_cast<int>(cells.size());
        // The first board, then each later board's new tiles, the lowest first.
        std::vector<int> queue;
        // The first board only fills the front of the queue. Reading starts behind it, so its
        // order here has no effect.
        for (const int cell : cells) {
            queue.push_back(boards.front().at(cell));
        }
        for (std::size_t step = 1; step < count; ++step) {
            // New tiles stand in the top rows of the later board and the lowest falls first: 5, 6,
            // 7, 8 from the top are queued as 8, 7, 6, 5.
            for (int row = RemovedOn(grid, steps, step - 1, reel) - 1; row >= 0; --row) {
                queue.push_back(boards[step].at(cells[row]));
            }
        }
        // Fillers are added when first read and then stay, so a place past the end gives the same
        // tile in later steps. The face is returned by value because growing the queue can move
        // its storage.
        const auto at = [&](std::size_t index) {
            while (queue.size() <= index) {
                queue.push_back(draw(reel, false));
            }
            return queue[index];
        };
        ColumnPlan& plan = plans[reel];
        std::size_t next = cells.size();
        for (std::size_t step = 0; step < count; ++step) {
            std::vector<int> waiting;
            for (int place = 0; place < rows; ++place) {
                waiting.push_back(at(next + place));
            }
            plan.waiting.push_back(std::move(waiting));
            plan.above.push_back(at(next + rows));
            // If step 0 removes all 4 rows, `next` goes from 4 to 8. Entry 8, the tile above in
            // step 0, is then the lowest waiting tile of step 1.
            next += RemovedOn(grid, steps, step, reel);
        }
        const bool scatter =
            std::ranges::any_of(cells, [&](int cell) { return tiles.IsScatter(boards.front().at(cell)); });
        plan.below = draw(reel, !scatter);
    }
    return plans;
}

// Needs a reel set whose reels and cells already have their sizes and places, since these are
// copied here. Each reel gets as many waiting views as it has rows, enough for a drop of the whole
// reel.
TileColumns& TileColumns::AddTo(ReelSet& reels) {
    Node& node = AddNode(reels, "TileColumns", {}, reels.GetNode().size);
    node.Add<Mask>();
    TileColumns& columns = node.Add<TileColumns>();
    columns.reels_ = reels;
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        const Reel& source = reels.ReelAt(reel);
        Column column;
        column.node =
            AddNode(node, fmt::format("Column{}", reel), source.GetNode().position.XY(), source.GetNode().size);
        column.offReel = column.node->Add<Mask>();
        // A reel shorter than the window shows its tiles within its own panel only, never in the room beside it.
        column.shorter = source.GetNode().size.y < reels.GetNode().size.y;
        // A shorter reel's mask is on from the start and shows what lies inside the panel. For
        // other reels it is inverted, hiding what lies inside, and stays off until the reel spins.
        column.offReel->inverted = !column.shorter;
        column.offReel->SetEnabled(column.shorter);
        column.strip = AddNode(*column.node, "Strip");
        const Vec2 size = source.Cell(0).GetNode().size;
        const auto add = [&](std::string_view name) {
            CellView& view = AddNode(*column.strip, name, {}, size).Add<CellView>();
            view.Build();
            return Ref<CellView>(view);
        };
        for (int place = 0; place < source.Rows(); ++place) {
            column.waiting.push_back(add(fmt::format("Waiting{}", place)));
        }
        column.above = add("Above");
        column.below = add("Below");
        // PutHome looks the column up by its index and asks `reels_` for positions, so both must
        // be set before it runs.
        columns.columns_.push_back(std::move(column));
        columns.PutHome(reel);
    }
    return columns;
}

Vec2 TileColumns::Home(int reel, float row) const {
    return reels_->ReelAt(reel).RowPosition(row);
}

// Rows are counted on beyond the window: with 4 rows the waiting tiles rest at -1 to -4, the tile
// above at -5 and the tile below at 4.
void TileColumns::PutHome(int reel) {
    Column& column = columns_.at(reel);
    const int rows = static_cast<int>(column.waiting.size());
    for (int place = 0; place < rows; ++place) {
        // A tween still running would carry the view away again after it is placed.
        Tweens::Kill(column.waiting[place]->GetNode());
        column.waiting[place]->GetNode().position = Home(reel, static_cast<float>(-1 - place));
    }
    Tweens::Kill(column.above->GetNode());
    column.above->GetNode().position = Home(reel, static_cast<float>(-1 - rows));
    column.below->GetNode().position = Home(reel, static_cast<float>(rows));
    const Reel& source = reels_->ReelAt(reel);
    for (int row = 0; row < source.Rows(); ++row) {
        Node& cell = source.Cell(row).GetNode();
        Tweens::Kill(cell);
        cell.position = source.RowPosition(static_cast<float>(row));
        // Drop switches off the cells that it removes; this brings them back.
        cell.SetActive(true);
    }
}

void TileColumns::ShowStep(int reel, int step) {
    PutHome(reel);
    Paint(reel, step);
}

void TileColumns::Paint(int reel, int step) {
    Column& column = columns_.at(reel);
    // A reel without a plan keeps the faces its views have.
    if (reel >= std::ssize(plans_) || plans_[reel].waiting.empty()) {
        return;
    }
    const ColumnPlan& plan = plans_[reel];
    // A step past the plan shows the last one, as after a drop from the last planned step; a
    // negative step shows the first.
    const auto index = static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(plan.waiting.size()) - 1));
    const auto show = [this](CellView& view, int tile) {
        view.Show(tile);
        if (dress) dress(view);
    };
    for (std::size_t place = 0; place < column.waiting.size(); ++place) {
        show(*column.waiting[place], plan.waiting[index].at(place));
    }
    show(*column.above, plan.above.at(index));
    show(*column.below, plan.below);
}

void TileColumns::ShowStep(int step) {
    for (int reel = 0; reel < std::ssize(columns_); ++reel) {
        ShowStep(reel, step);
    }
}

void TileColumns::Dim(int reel, bool on) {
    Column& column = columns_.at(reel);
    for (const Ref<CellView>& view : column.waiting) {
        view->Dim(on);
    }
    column.above->Dim(on);
    column.below->Dim(on);
}

void TileColumns::DimAll(bool on) {
    for (int reel = 0; reel < std::ssize(columns_); ++reel) {
        Dim(reel, on);
    }
}

void TileColumns::PutAllHome() {
    for (int reel = 0; reel < std::ssize(columns_); ++reel) {
        PutHome(reel);
    }
}

bool TileColumns::ClipsOffTheReel(int reel) const {
    const Column& column = columns_.at(reel);
    return column.offReel->Enabled() && column.offReel->inverted;
}

bool TileColumns::ClipsToTheReel(int reel) const {
    const Column& column = columns_.at(reel);
    return column.offReel->Enabled() && !column.offReel->inverted;
}

// A spinning reel moves its resting tiles by its travel; these go with them, off its window. A shorter reel's own
// pictures are all that shows of it while it spins.
void TileColumns::OnFrame() {
    for (int reel = 0; reel < std::ssize(columns_); ++reel) {
        const Reel& source = reels_->ReelAt(reel);
        const bool spinning = source.IsSpinning();
        Column& column = columns_[reel];
        // The homes match the reel's rows only while the strip is at zero, so it goes back there
        // once the reel rests.
        column.strip->position = spinning ? source.GetNode().Child("Result").position : Vec3{};
        if (column.shorter) {
            column.strip->SetActive(!spinning);
        } else {
            // The inverted mask has to be off at rest, or it would hide the waiting tiles that a
            // drop brings into the reel's rows.
            column.offReel->SetEnabled(spinning);
        }
    }
}

Board TileColumns::Fallen(const Board& shown, const Cells& removed, int step) const {
    Board fallen = shown;
    for (int reel = 0; reel < reels_->ReelCount(); ++reel) {
        const Cells cells = reels_->CellsOf(reel);
        std::vector<int> column;
        for (const int cell : cells) {
            if (std::ranges::count(removed, cell) == 0) {
                column.push_back(shown.at(cell));
            }
        }
        const int count = static_cast<int>(cells.size() - column.size());
        if (count == 0) {
            continue;
        }
        // Where the reel has no plan, the freed rows are filled with 0.
        std::vector<int> waiting(count, 0);
        if (reel < std::ssize(plans_) && !plans_[reel].waiting.empty()) {
            const ColumnPlan& plan = plans_[reel];
            const auto index = static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(plan.waiting.size()) - 1));
            for (int place = 0; place < count; ++place) {
                waiting[place] = plan.waiting[index].at(place);
            }
        }
        // The lowest waiting tile falls lowest, onto the row above what is left.
        column.insert(column.begin(), waiting.rbegin(), waiting.rend());
        // A column of 1, 2, 3, 4 that loses rows 1 and 3 while 8 and 7 wait, the lowest first,
        // becomes 7, 8, 1, 3.
        for (std::size_t row = 0; row < cells.size(); ++row) {
            fallen.at(cells[row]) = column[row];
        }
    }
    return fallen;
}

// The arguments are taken by value because the routine is suspended during the fall and the
// caller's own may be gone by then. It expects the views at home, as ShowStep leaves them.
Routine TileColumns::Drop(int step, Cells removed, Board next, DropTiming timing) {
    co_await Seconds(timing.wait);
    // Slides a tile to its new home, past it and back.
    const auto fall = [&timing](Node& node, Vec2 to, Vec2 past, float delay) {
        Tweens::Sequence(node)
            .AppendInterval(delay)
            .Append(Tweens::Move(node, to + past, timing.fall).SetEase(Ease::Linear))
            .Append(Tweens::Move(node, to, timing.settle).SetEase(Ease::Linear));
    };
    float delay = 0;
    float lastStart = 0;
    for (int reel = 0; reel < reels_->ReelCount(); ++reel) {
        Reel& source = reels_->ReelAt(reel);
        const Cells cells = reels_->CellsOf(reel);
        const int rows = static_cast<int>(cells.size());
        std::vector<bool> gone(rows, false);
        int count = 0;
        for (int row = 0; row < rows; ++row) {
            gone[row] = std::ranges::count(removed, cells[row]) > 0;
            count += gone[row] ? 1 : 0;
        }
        // A reel that loses nothing stays still and adds no gap before the reels after it.
        if (count == 0) {
            continue;
        }
        // `down` is the way from one row to the next; `past` has its direction and the length of
        // the overshoot.
        const Vec2 down = Home(reel, 1) - Home(reel, 0);
        const Vec2 past = down * (timing.overshoot / down.Length());
        // A removed tile is covered by what falls onto it; a surviving one falls by the removed rows below it.
        for (int row = 0; row < rows; ++row) {
            Node& cell = source.Cell(row).GetNode();
            if (gone[row]) {
                cell.SetActive(false);
                continue;
            }
            // With rows 0 and 2 of 4 gone, row 1 falls to row 2 and row 3 stays where it is.
            const int below = static_cast<int>(std::count(gone.begin() + row + 1, gone.end(), true));
            if (below > 0) {
                fall(cell, source.RowPosition(static_cast<float>(row + below)), past, delay);
            }
        }
        Column& column = columns_.at(reel);
        // The lowest waiting tile takes the lowest of the top rows to fill: for a count of 2,
        // place 0 falls to row 1 and place 1 to row 0.
        for (int place = 0; place < count; ++place) {
            fall(column.waiting[place]->GetNode(), Home(reel, static_cast<float>(count - 1 - place)), past, delay);
        }
        // There are as many waiting views as rows, so index `count` would be past the end when all
        // of them fall; the tile above follows instead. Views higher than this one do not move.
        CellView& heir = count < rows ? *column.waiting[count] : *column.above;
        fall(heir.GetNode(), Home(reel, -1), past, delay);
        lastStart = delay;
        delay += timing.reelGap;
    }
    // The tweens are started without being awaited, so this wait spans the last reel's delay, fall
    // and settling.
    co_await Seconds(lastStart + timing.fall + timing.settle);
    // Every tile gives its face to the tile of its new row and is home again.
    reels_->Show(std::move(next));
    // No co_await stands between the new faces and the return home, so the two changes happen in
    // one go.
    ShowStep(step + 1);
}

}  // namespace gh::tile_cascade
