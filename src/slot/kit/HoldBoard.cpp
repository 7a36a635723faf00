#include "slot/kit/HoldBoard.h"

#include "slot/kit/SlotScene.h"

namespace gh {
namespace {

constexpr Color kHoldColor = Rgb(0x5FD4FF);
constexpr Vec2 kFrameGlow{18, 18};

Node& AddFrame(Node& parent, const char* name, Vec2 at, Vec2 size, Color color) {
    Node& frame = AddImage(parent, name, "Slot_HoldFrame", at, size + kFrameGlow).GetNode();
    frame.color = color;
    frame.Add<Animator>(Clip("Glow", 0.9).Looping().Blink(1, 0.55f));
    return frame;
}

}  // namespace

HoldBoard& HoldBoard::AddTo(NodeArg parent, std::string_view name, Vec2 at, ReelLayout layout) {
    layout.style = ReelStyle::PerCell;
    ReelSet& reels = AddFramedReels(parent, name, at, layout);
    HoldBoard& board = reels.GetNode().Add<HoldBoard>();
    board.reels = reels;
    board.frames_ = AddNode(reels, "HoldFrames");
    board.columnFrames_.resize(layout.grid.Reels());
    reels.onLanded.Subscribe(board, &HoldBoard::OnLanded);
    return board;
}

void HoldBoard::Open(Board board, Cells held) {
    held_ = std::move(held);
    caught_.clear();
    reels->Show(std::move(board));
    for (int column = 0; column < reels->grid().Reels(); ++column) {
        Reframe(column);
    }
}

Routine HoldBoard::Spin(Board board, Cells caught, float gap) {
    caught_ = std::move(caught);
    Cells open;
    for (int cell = 0; cell < reels->grid().CellCount(); ++cell) {
        if (!IsHeld(cell)) {
            open.push_back(cell);
            reels->mResult.at(cell) = board.at(cell);
        }
    }
    reels->ReelRoll(open, StopByColumn(gap));
    co_await Until([this] { return reels->AtRest(); });
}

Routine HoldBoard::StopByColumn(float gap) {
    for (int column = 0; column < reels->grid().Reels(); ++column) {
        co_await Seconds(gap);
        for (int cell : reels->grid().CellsOf(column)) {
            reels->Stop(cell);
        }
        onColumnStop.Raise(column);
    }
}

void HoldBoard::OnLanded(int cell) {
    if (std::ranges::count(caught_, cell) > 0) {
        held_.push_back(cell);
        reels->Cell(cell).Land();
        onCaught.Raise(cell);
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
    const Vec2 at{reels->CellPosition(grid.Cell(column, 0)).x, 0};
    columnFrames_[column] =
        AddFrame(*frames_, "ColumnFrame", at, reels->CellSize() * Vec2(1, grid.Rows(column)), color);
}

void HoldBoard::FrameFullColumns(Color color) {
    HideFrames();
    for (int column = 0; column < reels->grid().Reels(); ++column) {
        if (Missing(column).empty()) {
            FrameColumn(column, color);
        }
    }
}

}  // namespace gh
