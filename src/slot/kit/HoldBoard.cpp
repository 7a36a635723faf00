/*
 * Runs a board of single-cell reels on which caught cells stay put from spin to spin. `Open` sets
 * the held cells; each spin routine then notes its catches, writes the results of the cells that
 * aren't held, rolls those and waits until they rest. Meanwhile a stop routine tells cells to
 * stop, and the reel events lead to `Catch`, which holds the cell and redraws its column's frame.
 * Once `OpenRows` has been called, column frames give way to lit rows.
 */
#include "slot/kit/HoldBoard.h"

#include "engine/motion/Tween.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace {

constexpr Color kHoldColor = Rgb(0x5FD4FF);
// Added to the size once, so a frame reaches 9 past the cells on each side.
constexpr Vec2 kFrameGlow{18, 18};

Node& AddFrame(Node& parent, const char* name, Vec2 at, Vec2 size, Color color) {
    Node& frame = AddImage(parent, name, "Slot_HoldFrame", at, size + kFrameGlow).GetNode();
    frame.color = color;
    frame.Add<Animator>(Clip("Glow", 0.9).Looping().Blink(1, 0.55f));
    return frame;
}

}  // namespace

HoldBoard& HoldBoard::AddTo(NodeArg parent, std::string_view name, Vec2 at, ReelLayout layout) {
    // With a reel per cell, the reel number that the events pass is also the cell number, which
    // `Catch` relies on.
    layout.style = ReelStyle::PerCell;
    ReelSet& reels = AddFramedReels(parent, name, at, layout);
    HoldBoard& board = reels.GetNode().Add<HoldBoard>();
    board.reels = reels;
    board.frames_ = AddNode(reels, "HoldFrames");
    board.lights_ = AddNode(reels, "RowLights");
    board.columnFrames_.resize(layout.grid.Reels());
    reels.onToldToStop.Subscribe(board, &HoldBoard::OnToldToStop);
    reels.onLanded.Subscribe(board, &HoldBoard::OnLanded);
    return board;
}

// Columns already full in `held` raise onColumnFull from here, so subscribe before opening.
void HoldBoard::Open(Board board, Cells held) {
    held_ = std::move(held);
    caught_.clear();
    reels->Show(std::move(board));
    for (int column = 0; column < reels->grid().Reels(); ++column) {
        Reframe(column);
        if (framesLastCellAtStop && columnFrames_[column] && !Missing(column).empty()) {
            columnFrames_[column]->Destroy();
            // An empty entry lets FrameLastCell frame the column later, at its stop.
            columnFrames_[column] = {};
        }
    }
}

Routine HoldBoard::Spin(Board board, Cells caught, float gap) {
    // Set before the roll, because Catch and FrameLastCell look cells up in it while the reels
    // stop.
    caught_ = std::move(caught);
    Cells open;
    for (int cell = 0; cell < reels->grid().CellCount(); ++cell) {
        if (!IsHeld(cell)) {
            open.push_back(cell);
            reels->mResult.at(cell) = board.at(cell);
        }
    }
    reels->ReelRoll(open, StopByColumn(gap));
    // The last stop is only an order to stop; the catches are complete once the reels rest.
    co_await Until([this] { return reels->AtRest(); });
}

Routine HoldBoard::StopByColumn(float gap) {
    for (int column = 0; column < reels->grid().Reels(); ++column) {
        // The first column waits too: with a gap of 0.5, columns 0 and 1 are told to stop at 0.5
        // and 1 seconds.
        co_await Seconds(gap);
        for (int cell : reels->grid().CellsOf(column)) {
            reels->Stop(cell);
        }
        if (framesLastCellAtStop) {
            FrameLastCell(column);
        }
        onColumnStop.Raise(column);
    }
}

Routine HoldBoard::SpinInOrder(Board board, Cells caught, Cells order, float gap) {
    caught_ = std::move(caught);
    Cells open;
    for (int cell = 0; cell < reels->grid().CellCount(); ++cell) {
        if (!IsHeld(cell)) {
            open.push_back(cell);
            reels->mResult.at(cell) = board.at(cell);
        }
    }
    reels->ReelRoll(open, StopInOrder(std::move(order), gap));
    co_await Until([this] { return reels->AtRest(); });
}

Routine HoldBoard::StopInOrder(Cells order, float gap) {
    for (const int cell : order) {
        co_await Seconds(gap);
        // Checked after the wait, so a held cell uses up its turn. With order 3, 1, 2, 0, cell 1
        // held and a gap of 0.25, the stops come at 0.25, 0.75 and 1 seconds.
        if (!IsHeld(cell)) {
            reels->Stop(cell);
        }
    }
    reels->StopAll();  // any that the order left out
}

void HoldBoard::Repaint(int cell, int symbol) {
    // Written before the repaint, so that a paint callback that reads mResult finds the new
    // symbol.
    reels->mResult.at(cell) = symbol;
    reels->Repaint(cell);
    reels->Cell(cell).Land();
}

void HoldBoard::OnToldToStop(int cell) {
    if (landsWhenToldToStop) {
        Catch(cell);
    }
}

void HoldBoard::OnLanded(int cell) {
    if (!landsWhenToldToStop) {
        Catch(cell);
    }
}

void HoldBoard::Catch(int cell) {
    // The second test keeps a cell from being held, and onCaught from being raised, twice.
    if (std::ranges::count(caught_, cell) > 0 && !IsHeld(cell)) {
        held_.push_back(cell);
        reels->Cell(cell).Land();
        onCaught.Raise(cell);
        // Comes after the cell is held, since Missing counts held cells. Listeners thus hear
        // onCaught before onColumnFull.
        Reframe(reels->grid().ReelOf(cell));
    }
}

Cells HoldBoard::Missing(int column) const {
    Cells cells = reels->grid().CellsOf(column);
    std::erase_if(cells, [this](int cell) { return IsHeld(cell); });
    return cells;
}

void HoldBoard::Reframe(int column) {
    if (columnFrames_[column]) {
        columnFrames_[column]->Destroy();
    }
    // This also skips onColumnFull, so a game that draws its own frames or grows its board must
    // find full columns itself.
    if (openRows_ > 0 || !framesColumns) {
        return;  // a growing board lights its rows instead
    }
    const Cells missing = Missing(column);
    if (missing.empty()) {
        FrameColumn(column, kHoldColor);
        onColumnFull.Raise(column);
    } else if (missing.size() == 1) {
        columnFrames_[column] =
            AddFrame(*frames_, "LastCellFrame", reels->CellPosition(missing.front()), reels->CellSize(), kHoldColor);
    }
}

void HoldBoard::FrameColumn(int column, Color color) {
    const Grid& grid = reels->grid();
    // The frame is centred on the board's middle height and is as tall as the column's rows.
    const Vec2 at{reels->CellPosition(grid.Cell(column, 0)).x, 0};
    columnFrames_[column] =
        AddFrame(*frames_, "ColumnFrame", at, reels->CellSize() * Vec2(1, grid.Rows(column)), color);
}

void HoldBoard::OpenRows(int rows, float seconds) {
    Node& window = *reels->GetNode().Parent();
    const Grid& grid = reels->grid();
    // Zero only before the first call, as the clamp below gives at least 1. The window is
    // therefore measured once, and later calls scale against that size.
    if (openRows_ == 0) {
        // The window it was placed in holds the rows it opens with.
        windowAt_ = window.position;
        windowSize_ = reels->CellSize() * Vec2(grid.Reels(), rows);
    }
    openRows_ = std::clamp(rows, 1, grid.MaxRows());
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        // Row 0 is the top. Of 6 rows with 3 open, rows 3 to 5 are active.
        reels->ReelAt(cell).GetNode().SetActive(GridRow(0) - grid.RowOf(cell) < openRows_);
    }
    // The open rows' height after scaling is the window's; their bottom edge stays on the window's.
    const float scale = windowSize_.y / (reels->CellSize().y * openRows_);
    const float full = reels->CellSize().y * grid.MaxRows();
    // The window's position is the centre of the whole board, closed rows included. With 6 rows of
    // 100 and a window 300 tall, 3 open rows give scale 1 and a centre 150 higher; 4 give 0.75 and
    // 75; all 6 give 0.5 and 0.
    const Vec3 at{windowAt_.x, windowAt_.y - windowSize_.y / 2 + full * scale / 2, windowAt_.z};
    if (seconds <= 0) {
        window.SetScale(scale);
        window.position = at;
        return;
    }
    Tweens::Scale(window, scale, seconds).SetEase(Ease::InOutSine);
    Tweens::Move(window, at, seconds).SetEase(Ease::InOutSine);
}

Routine HoldBoard::SpinFromTop(Board board, Cells caught, float gap) {
    caught_ = std::move(caught);
    Cells open;
    for (int cell = 0; cell < reels->grid().CellCount(); ++cell) {
        // OpenRows has switched off the reels of closed rows, so those don't roll.
        if (!IsHeld(cell) && reels->ReelAt(cell).GetNode().ActiveSelf()) {
            open.push_back(cell);
            reels->mResult.at(cell) = board.at(cell);
        }
    }
    reels->ReelRoll(open, StopFromTop(open, gap));
    co_await Until([this] { return reels->AtRest(); });
}

Routine HoldBoard::StopFromTop(Cells open, float gap) {
    const Grid& grid = reels->grid();
    for (int row = 0; row < grid.MaxRows(); ++row) {
        for (int column = 0; column < grid.Reels(); ++column) {
            const int cell = grid.Cell(column, row);
            // Held and closed cells take no time here, unlike held cells in StopInOrder.
            if (std::ranges::count(open, cell) == 0) {
                continue;
            }
            co_await Seconds(gap);
            reels->Stop(cell);
        }
    }
}

void HoldBoard::LightRow(int rowFromBottom, Color color) {
    const Grid& grid = reels->grid();
    // Of 6 rows, 0 from the bottom is grid row 5.
    const int row = GridRow(rowFromBottom);
    const Vec2 at{0, reels->CellPosition(grid.Cell(0, row)).y};
    AddFrame(*lights_, "RowLight", at, reels->CellSize() * Vec2(grid.Reels(), 1), color);
    for (int column = 0; column < grid.Reels(); ++column) {
        reels->Cell(grid.Cell(column, row)).Pulse(true);
    }
}

void HoldBoard::ClearLights() {
    lights_->DestroyChildren();
    for (int cell = 0; cell < reels->grid().CellCount(); ++cell) {
        reels->Cell(cell).Pulse(false);
    }
}

Routine HoldBoard::DropInto(int cell, int from, float seconds) {
    Node& reel = reels->ReelAt(cell).GetNode();
    // Read on entry, so the reel must be in its place when a drop begins.
    const Vec3 home = reel.position;
    if (from == cell) {
        co_return;
    }
    reel.SetSiblingIndex(reels->GetNode().ChildCount() - 1);
    const Vec2 start = reels->ReelAt(from).GetNode().position.XY();
    reel.position = {start.x, start.y, home.z};
    // A straight fall for most of the time, and a small bounce where it comes to rest.
    Tweens::Move(reel, home, seconds).SetEase(Ease::OutBounce);
    co_await Seconds(seconds);
    // Ends exactly in place, whatever the tween's last step left.
    reel.position = home;
}

void HoldBoard::HideLastCellFrames() {
    for (int column = 0; column < reels->grid().Reels(); ++column) {
        if (columnFrames_[column] && !Missing(column).empty()) {
            columnFrames_[column]->Destroy();
        }
    }
}

void HoldBoard::FrameLastCell(int column) {
    if (columnFrames_[column] || openRows_ > 0 || !framesColumns) {
        return;
    }
    Cells missing = Missing(column);
    // Cells still running to a catch count as filled. If a column holds cell 3 of 3, 4 and 5 and
    // catches 4, the frame goes to 5.
    std::erase_if(missing, [this](int cell) { return std::ranges::count(caught_, cell) > 0; });
    if (missing.size() == 1) {
        columnFrames_[column] =
            AddFrame(*frames_, "LastCellFrame", reels->CellPosition(missing.front()), reels->CellSize(), kHoldColor);
    }
}

void HoldBoard::FrameFullColumns(Color color) {
    // Clears every frame first, then redraws the full columns without raising onColumnFull again.
    HideFrames();
    for (int column = 0; column < reels->grid().Reels(); ++column) {
        if (Missing(column).empty()) {
            FrameColumn(column, color);
        }
    }
}

}  // namespace gh
