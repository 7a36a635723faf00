/*
 * Runs a pool of tiles per column as small state machines that OnFrame steps once a frame. `rows_`
 * says which tile a row holds or is about to receive; a tile falling out is already gone from it
 * and lives on only in the pool until Release. A spin goes through DropIn, which queues tiles for
 * the DropColumns routine; a cascade goes Score, then Prepare for the columns once the erased
 * tiles are gone, then StartMoves. SetAnimating keeps the shared count behind IsAnimating, and
 * OnFrame passes over tiles that are not counted.
 */
#include "slot/kit/FallingGrid.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/draw/Canvas.h"

namespace gh {
namespace {

constexpr float kArrived = 0.1f;  // of height, to the end of a fall
constexpr float kSettled = 1;     // squared distance
constexpr float kSettleShare = 0.3f;
constexpr float kEraseTime = 0.3f;

float LengthSquared(Vec2 v) {
    return Dot(v, v);
}

}  // namespace

FallingGrid& FallingGrid::AddTo(NodeArg parent, std::string_view name, Vec2 at, const Layout& layout) {
    FallingGrid& grid = AddNode(parent, name, at, layout.size).Add<FallingGrid>();
    grid.layout_ = layout;
    grid.Build();
    return grid;
}

void FallingGrid::Build() {
    cell_ = {layout_.size.x / layout_.columns, layout_.size.y / layout_.rows};
    window_ = AddNode(*this, "Window", {}, layout_.size);
    window_->Add<Mask>();
    open_ = AddNode(*this, "Open", {}, layout_.size);
    // `rows_` keeps plain pointers into these vectors, so a pool must not grow or be reordered
    // once Build is done; Take reuses inactive tiles instead.
    tiles_.resize(layout_.columns);
    rows_.assign(layout_.columns, std::vector<Tile*>(layout_.rows, nullptr));
    for (int column = 0; column < layout_.columns; ++column) {
        const float x = (column - (layout_.columns - 1) / 2.f) * cell_.x;
        Node& node = AddNode(window_, fmt::format("Column{}", column), {x, 0}, {cell_.x, layout_.size.y});
        columns_.push_back(node);
        openColumns_.push_back(AddNode(open_, fmt::format("Column{}", column), {x, 0}, {cell_.x, layout_.size.y}));
        tiles_[column].reserve(layout_.tilesPerColumn);
        for (int index = 0; index < layout_.tilesPerColumn; ++index) {
            CellView& view = AddNode(node, "Tile", {}, cell_).Add<CellView>();
            view.Build();
            view.SetActive(false);
            tiles_[column].push_back({.view = view, .column = column});
        }
    }
}

// Entries count rows from one window height below the window: 0 to rows - 1 lie under it, the next
// `rows` are the visible ones, and those after lie above. With 7 rows of 80 units, entry 0 is at y
// -800, entry 7 (row 0) at -240, entry 13 at 240 and entry 14, just over the top, at 320.
Vec2 FallingGrid::EntryPosition(int, int entry) const {
    return {0, (entry - layout_.rows - (layout_.rows - 1) / 2.f) * cell_.y};
}

Vec2 FallingGrid::CellPosition(int cell) const {
    const int column = cell % layout_.columns;
    return columns_.at(column)->position.XY() + EntryPosition(column, Entry(cell / layout_.columns));
}

// Answers for where tiles are bound, not where they are drawn: right after DropIn it gives the new
// grid, though those tiles still hang above the window.
int FallingGrid::SymbolAt(int cell) const {
    const Tile* tile = rows_.at(cell % layout_.columns).at(cell / layout_.columns);
    return tile ? tile->symbol : 0;
}

CellView* FallingGrid::TileAt(int cell) const {
    const Tile* tile = rows_.at(cell % layout_.columns).at(cell / layout_.columns);
    return tile ? &*tile->view : nullptr;
}

// A tile is free while its node is inactive. The flags and timers of its last use are reset here,
// but its row, end and position are left to the caller. Returns null when the whole column is in
// use, so callers check.
FallingGrid::Tile* FallingGrid::Take(int column, int symbol) {
    for (Tile& tile : tiles_[column]) {
        if (tile.view->GetNode().ActiveSelf()) continue;
        tile.symbol = symbol;
        tile.motion = Motion::Resting;
        tile.erasing = tile.waiting = tile.burst = tile.appeared = false;
        tile.clock = tile.until = 0;
        tile.view->Calm();
        SetMasked(tile, true);
        tile.view->SetActive(true);
        if (paint) {
            paint(*tile.view, symbol);
        } else {
            tile.view->Show(symbol);
        }
        return &tile;
    }
    LogError("Column {} has no tile left", column);
    return nullptr;
}

void FallingGrid::Release(Tile& tile) {
    SetAnimating(tile, false);
    tile.motion = Motion::Resting;
    tile.view->SetActive(false);
    for (Tile*& held : rows_[tile.column]) {
        if (held == &tile) held = nullptr;
    }
}

void FallingGrid::SetMasked(Tile& tile, bool on) {
    // Without `restingUnmasked` a request to unmask is dropped and tiles stay under the mask. Both
    // parents of a column stand in the same place with the same size, so a tile's position means
    // the same under either.
    if (tile.masked == on || (!on && !restingUnmasked)) return;
    tile.masked = on;
    tile.view->GetNode().SetParent(on ? *columns_[tile.column] : *openColumns_[tile.column]);
}

void FallingGrid::SetAnimating(Tile& tile, bool on) {
    if (tile.counted != on) {
        animating_ += on ? 1 : -1;
        tile.counted = on;
    }
}

void FallingGrid::Show(const std::vector<int>& grid) {
    drop_.Stop();
    for (auto& column : tiles_) {
        for (Tile& tile : column) {
            if (tile.view->GetNode().ActiveSelf()) Release(tile);
        }
    }
    for (int cell = 0; cell < layout_.columns * layout_.rows; ++cell) {
        const int column = cell % layout_.columns;
        const int row = cell / layout_.columns;
        if (Tile* tile = Take(column, grid.at(cell))) {
            tile->row = row;
            tile->end = EntryPosition(column, Entry(row));
            tile->view->GetNode().position = tile->end;
            SetMasked(*tile, false);
            rows_[column][row] = tile;
        }
    }
    for (int column = 0; column < layout_.columns; ++column) Order(column);
}

void FallingGrid::DropIn(const std::vector<int>& grid, float gap) {
    drop_.Stop();
    for (int column = 0; column < layout_.columns; ++column) {
        for (int row = 0; row < layout_.rows; ++row) {
            Tile* tile = std::exchange(rows_[column][row], nullptr);
            if (tile == nullptr) continue;
            // One window height below its row: with 7 rows of 80 units, row 0 falls from -240 to
            // -800. The new tiles start as far above their rows, so a column keeps its spacing as
            // it falls.
            tile->end = EntryPosition(column, row);
            tile->motion = Motion::FallingOut;
            tile->speed = kStartSpeed;
            SetMasked(*tile, true);
            SetAnimating(*tile, true);
        }
    }
    for (int cell = 0; cell < layout_.columns * layout_.rows; ++cell) {
        const int column = cell % layout_.columns;
        const int row = cell / layout_.columns;
        if (Tile* tile = Take(column, grid.at(cell))) {
            tile->row = row;
            tile->view->GetNode().position = EntryPosition(column, Entry(row) + layout_.rows);
            tile->end = EntryPosition(column, Entry(row));
            tile->motion = Motion::Queued;
            // Counted while it is still queued, so that IsAnimating stays true through the gaps
            // between columns.
            SetAnimating(*tile, true);
            rows_[column][row] = tile;
        }
    }
    drop_ = StartRoutine(DropColumns(grid, gap));
}

Routine FallingGrid::DropColumns(std::vector<int>, float gap) {
    for (int column = 0; column < layout_.columns; ++column) {
        Order(column);
        for (Tile* tile : rows_[column]) {
            if (tile && tile->motion == Motion::Queued) StartFall(*tile);
        }
        if (gap > 0 && column + 1 < layout_.columns) {
            co_await Seconds(gap);
        }
    }
}

void FallingGrid::StartFall(Tile& tile) {
    tile.waiting = false;
    const bool appeared = std::exchange(tile.appeared, false);
    // Already in place, as for a new tile whose move has equal `from` and `to`. Nothing falls; an
    // appearing animation still under way runs out in Advance, unless `appearedLandInPlace`
    // restarts the timer for a landing.
    if (LengthSquared(tile.view->GetNode().position.XY() - tile.end) < kArrived) {
        tile.view->GetNode().position = tile.end;
        tile.motion = Motion::Resting;
        if (appeared && appearedLandInPlace) {
            SetMasked(tile, false);
            tile.clock = 0;
            tile.until = kLandTime;
            tile.view->Land();
            SetAnimating(tile, true);
            onLanded.Raise(tile.symbol);
        }
        return;
    }
    tile.motion = Motion::FallingIn;
    tile.speed = kStartSpeed;
    SetAnimating(tile, true);
}

void FallingGrid::Score(const std::vector<int>& cells, const std::function<bool(int cell)>& erases, float seconds) {
    for (int cell : cells) {
        Tile* tile = rows_.at(cell % layout_.columns).at(cell / layout_.columns);
        if (tile == nullptr) continue;
        tile->view->Frame(true);
        tile->view->Pulse(true);
        tile->clock = 0;
        tile->until = seconds;
        // With the default `seconds` an erasing tile pulses for 1.1 s, then bursts for kEraseTime,
        // and is released at about 1.4 s. A null `erases` lets every tile stay.
        tile->erasing = erases && erases(cell);
        tile->burst = false;
        SetAnimating(*tile, true);
    }
}

bool FallingGrid::Prepare(int column, const std::vector<Move>& moves) {
    bool appeared = false;
    // Moves read `rows_` and write to this copy, so their order doesn't matter: with 3 to 2 listed
    // before 2 to 1, the second still finds the tile that stood on row 2. A row that no move fills
    // keeps its old pointer, so a tile can stand in two rows at once.
    std::vector<Tile*> next = rows_.at(column);
    for (const Move& move : moves) {
        Tile* tile = nullptr;
        if (move.to < 0 || move.to >= layout_.rows || move.from < 0) {
            LogError("A move of column {} from row {} to row {} leaves the window", column, move.from, move.to);
            continue;
        }
        if (move.from >= layout_.rows) {
            tile = Take(column, move.symbol);
            if (tile) tile->view->GetNode().position = EntryPosition(column, Entry(move.from));
        } else if (rows_[column][move.from] == nullptr) {
            // An empty start row means that the erased tile has been released; if its burst were
            // still running, the old tile would be taken for one that falls.
            tile = Take(column, move.symbol);
            if (tile) {
                tile->view->GetNode().position = EntryPosition(column, Entry(move.from));
                tile->view->Land();
                tile->clock = 0;
                tile->until = kAppearTime;
                SetAnimating(*tile, true);
                onAppeared.Raise(move.symbol);
                SetMasked(*tile, false);
                tile->appeared = true;
                appeared = true;
            }
        } else {
            tile = rows_[column][move.from];
        }
        if (tile == nullptr) continue;
        tile->row = move.to;
        tile->end = EntryPosition(column, Entry(move.to));
        tile->waiting = true;
        next[move.to] = tile;
    }
    rows_[column] = next;
    Order(column);
    return appeared;
}

void FallingGrid::StartMoves() {
    for (int column = 0; column < layout_.columns; ++column) {
        for (int row = 0; row < layout_.rows; ++row) {
            Tile* tile = rows_[column][row];
            if (tile == nullptr) {
                LogError("Row {} of column {} has no tile to move", row, column);
                continue;
            }
            if (tile->waiting) StartFall(*tile);
        }
    }
}

void FallingGrid::SkipAll() {
    drop_.Stop();
    // The columns whose turn had not come are drawn in their order too.
    for (int column = 0; column < layout_.columns; ++column) Order(column);
    for (auto& column : tiles_) {
        for (Tile& tile : column) {
            // A cascade's move that has not started keeps its place.
            if (!tile.view->GetNode().ActiveSelf() || tile.waiting) continue;
            tile.view->GetNode().position = tile.end;
            tile.speed = {};
            if (tile.motion == Motion::FallingOut) {
                Release(tile);
                continue;
            }
            tile.motion = Motion::Resting;
            // A landing that has begun plays on, but no longer holds the grid: it is at rest once the tiles are.
            // Only an erase still counts, as its tile has yet to vanish.
            if (!tile.erasing) {
                tile.until = 0;
                SetAnimating(tile, false);
            }
        }
    }
}

void FallingGrid::OnFrame() {
    const float dt = Time::Delta();
    for (auto& column : tiles_) {
        for (Tile& tile : column) {
            if (tile.view->GetNode().ActiveSelf() && tile.counted) Advance(tile, dt);
        }
    }
}

void FallingGrid::Advance(Tile& tile, float dt) {
    Node& node = tile.view->GetNode();
    Vec2 at = node.position.XY();
    switch (tile.motion) {
        case Motion::FallingOut:
            tile.speed += kAcceleration * dt;
            at += tile.speed * dt;
            node.position = at;
            if (at.y - tile.end.y <= kArrived) Release(tile);
            return;
        case Motion::FallingIn:
            // A default drop of 560 units takes about 0.41 s and ends near 1530 units a second;
            // the cap is reached only after 1.5 s of falling.
            tile.speed.y = std::max(tile.speed.y + kAcceleration.y * dt, -kMaxSpeed);
            at += tile.speed * dt;
            node.position = at;
            if (at.y - tile.end.y <= kArrived) Arrive(tile);
            return;
        case Motion::Settling:
            // Closes 30 percent of the gap per frame, whatever the frame's length: from 20 units
            // off, nine frames leave about 0.8, under the limit of 1.
            at += (tile.end - at) * kSettleShare;
            node.position = at;
            if (LengthSquared(tile.end - at) <= kSettled) {
                node.position = tile.end;
                tile.motion = Motion::Resting;
            }
            break;
        case Motion::Queued: return;
        case Motion::Resting: break;
    }
    if (tile.until > 0) {
        tile.clock += dt;
        if (tile.erasing && !tile.burst && tile.clock >= tile.until) {
            tile.burst = true;
            tile.view->Frame(false);
            tile.view->Pulse(false);
            onErased.Raise(tile.symbol);
            tile.view->Burst();
        }
        if (tile.clock < tile.until + (tile.erasing ? kEraseTime : 0)) return;
        tile.until = 0;
        tile.view->Frame(false);
        tile.view->Pulse(false);
        if (tile.erasing) {
            Release(tile);
            return;
        }
    }
    // A landing's timer and its settling run side by side; the tile stops counting only when both
    // are over.
    if (tile.motion == Motion::Resting) SetAnimating(tile, false);
}

// One frame's step past the end, then a settle, and the landing.
void FallingGrid::Arrive(Tile& tile) {
    // `speed` points down, so this puts the tile below its end: by 25 units at 1500 units a second
    // and a frame of 1/60 s. The timer set below replaces any left from an appearing.
    tile.view->GetNode().position = tile.end + tile.speed * Time::Delta();
    SetMasked(tile, false);
    tile.motion = Motion::Settling;
    tile.clock = 0;
    tile.until = kLandTime;
    tile.view->Land();
    onLanded.Raise(tile.symbol);
}

// Plain symbols from the top row down, then the layers above them the same way.
void FallingGrid::Order(int column) {
    std::vector<Tile*> tiles;
    for (Tile* tile : rows_[column]) {
        // After Prepare a tile can be held by two rows; it is listed once.
        if (tile && std::ranges::count(tiles, tile) == 0) tiles.push_back(tile);
    }
    const auto layer = [this](const Tile* tile) { return layerOf ? layerOf(tile->symbol) : 0; };
    // Later siblings are drawn over earlier ones, so row 0 covers row 1. With row 2 on a higher
    // layer, three tiles go in the order 1, 0, 2.
    std::ranges::stable_sort(tiles, [&](const Tile* a, const Tile* b) {
        return layer(a) != layer(b) ? layer(a) < layer(b) : a->row > b->row;
    });
    for (Tile* tile : tiles) {
        tile->view->GetNode().SetAsLastSibling();
    }
}

}  // namespace gh
