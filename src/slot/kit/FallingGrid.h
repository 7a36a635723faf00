// A window of columns whose tiles fall. A spin drops the old tiles out of the window and the new ones in, column after
// column; a cascade step erases the winning tiles, lets the others fall into the gaps, drops new ones in from above
// and makes new wilds appear on erased cells, which then fall too. It counts the tiles that still move or animate, so
// that a round can wait for it.
//
// Cells are numbered row x columns + column, row 0 at the bottom. A fall starts at 1200 units a second and gathers
// 800 a second each second; a tile that falls in is held to 2400, overshoots by one frame's step, and settles.
#pragma once

#include "slot/kit/CellView.h"

namespace gh {

class FallingGrid : public Component {
public:
    struct Layout {
        int columns = 7;
        int rows = 7;
        Vec2 size{560, 560};
        int tilesPerColumn = 16;  // a spin needs two columns' worth at once
    };

    // One tile of one column in a cascade step. A start row from `rows` on drops in from above; a start row whose
    // tile was erased is a new tile appearing there (a wild); any other start row is a tile that falls to `to`.
    struct Move {
        int symbol = 0;
        int from = 0;
        int to = 0;
    };

    static constexpr Vec2 kStartSpeed{0, -1200};
    static constexpr Vec2 kAcceleration{0, -800};
    static constexpr float kMaxSpeed = 2400;

    static FallingGrid& AddTo(NodeArg parent, std::string_view name, Vec2 at, const Layout& layout);

    // Paints a tile for its symbol: by default CellView::Show.
    std::function<void(CellView& tile, int symbol)> paint;
    // The order in which tiles are drawn, back to front: a higher layer is drawn over a lower one.
    std::function<int(int symbol)> layerOf;
    // A tile has come to rest, with its symbol. With `appearedLandInPlace`, also a tile that appeared on the cell it
    // stays on, when the moves start.
    Event<int> onLanded;
    // A tile that appears on an erased cell and does not fall plays its landing when the moves start.
    bool appearedLandInPlace = false;
    // A tile has appeared on an erased cell.
    Event<int> onAppeared;
    // Only tiles on the move are clipped by the window: a tile shown at rest, one that has landed and one that appears
    // on an erased cell stand unclipped, their animations reaching over the window's edges, until they fall out again.
    // A tile put in place by a skip stays clipped, as it has not landed.
    bool restingUnmasked = false;
    // An erasing tile is about to vanish.
    Event<int> onErased;

    // At rest at once.
    void Show(const std::vector<int>& grid);
    // The old tiles fall out and the new ones in: column c starts c x `gap` seconds after column 0.
    void DropIn(const std::vector<int>& grid, float gap);
    // The win animation of the tiles of these cells; `erases` says which of them then vanish.
    void Score(const std::vector<int>& cells, const std::function<bool(int cell)>& erases, float seconds = kScoreTime);
    // A cascade step: prepares a column's moves (nothing for an empty list). True when a tile appeared.
    bool Prepare(int column, const std::vector<Move>& moves);
    // Starts every prepared move.
    void StartMoves();
    // Every falling tile is at its place at once.
    void SkipAll();

    bool IsAnimating() const { return animating_ > 0; }
    // The symbol on a cell, 0 for an empty one.
    int SymbolAt(int cell) const;
    CellView* TileAt(int cell) const;
    // From the middle of the window.
    Vec2 CellPosition(int cell) const;
    Vec2 CellSize() const { return cell_; }

    void OnFrame() override;

    static constexpr float kScoreTime = 1.1f;
    static constexpr float kLandTime = 0.3f;
    static constexpr float kAppearTime = 0.45f;

private:
    enum class Motion { Resting, Queued, FallingOut, FallingIn, Settling };
    struct Tile {
        Ref<CellView> view;
        int column = 0;
        int row = 0;  // where it rests or is going
        int symbol = 0;
        Motion motion = Motion::Resting;
        Vec2 end{};
        Vec2 speed{};
        float clock = 0;  // of a timed animation: the landing, the score, the appearing
        float until = 0;
        bool erasing = false;
        bool burst = false;
        bool counted = false;   // one of animating_
        bool waiting = false;   // prepared, not yet started
        bool appeared = false;  // a new tile on an erased cell, whose stop has yet to play
        bool masked = true;     // under the window's mask
    };

    void Build();
    int Entry(int row) const { return row + layout_.rows; }
    Vec2 EntryPosition(int column, int entry) const;
    Tile* Take(int column, int symbol);
    void Release(Tile& tile);
    void SetAnimating(Tile& tile, bool on);
    void SetMasked(Tile& tile, bool on);
    void StartFall(Tile& tile);
    void Advance(Tile& tile, float dt);
    void Arrive(Tile& tile);
    void Order(int column);
    Routine DropColumns(std::vector<int> grid, float gap);

    Layout layout_;
    Vec2 cell_{};
    Ref<Node> window_;
    std::vector<Ref<Node>> columns_;
    Ref<Node> open_;                        // over the window, unclipped
    std::vector<Ref<Node>> openColumns_;    // in the places of the columns
    std::vector<std::vector<Tile>> tiles_;  // per column, the pool
    std::vector<std::vector<Tile*>> rows_;  // per column, the tile that a row holds
    int animating_ = 0;
    RoutineHandle drop_;
};

}  // namespace gh
