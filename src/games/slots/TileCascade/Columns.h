// The tiles that stand beyond each reel's window: the waiting tiles above it, the tile above those and the tile below
// the reel. They are out of sight: a reel shorter than the window shows nothing in the room beside it, and its strip
// runs in its own panel as every reel's does in its window. After a winning step they are what
// falls in: the surviving tiles and the lowest waiting tiles slide down to their new rows, the next waiting tile, or
// the tile above once all have fallen, takes the lowest waiting place, and then every tile hands its face to the tile
// of its new row and is back home, so that the next step begins as every step does.
#pragma once

#include "games/slots/TileCascade/Rules.h"
#include "slot/kit/Cascade.h"

namespace gh::tile_cascade {

// What stands beyond one reel in each step of a spin.
struct ColumnPlan {
    std::vector<std::vector<int>> waiting;  // per step, the lowest first
    std::vector<int> above;                 // per step
    int below = 0;
};

// Gives a filler tile for a reel, a scatter only if one is allowed.
using FillerDraw = std::function<int(int reel, bool scatterAllowed)>;

// Gives a plain tile, for one that a reel may not show.
using PlainDraw = std::function<int()>;

// A tile of the server's next board that waits above a reel, as the reel's strip may show it: a scatter only on a reel
// whose boards show one and a super scatter never on the first reel, or else a plain tile; on the first and the last
// reel a gold tile as its plain one.
int WaitingFace(const TileSet& tiles, int reel, bool scatterOnReel, int tile, const PlainDraw& plain);

// The waiting tiles hold the next board's new tiles of the reel, the lowest first, and draws above them; the tile just
// above the window keeps its face while the reel drops nothing. One plan per reel, for each board of `boards`. The
// next board's tiles wait as WaitingFace gives them. The tile below each reel is drawn, or keeps the face given for
// the reel in `belowFaces` (0: none) unless that would be a second scatter of the reel.
std::vector<ColumnPlan> PlanNextBoards(const TileSet& tiles, const std::vector<Board>& boards,
                                       const std::vector<Step>& steps, const FillerDraw& draw, const PlainDraw& plain,
                                       const std::vector<int>& belowFaces = {});
// The board that a scene opens on, drawn reel by reel from the top: first `above` of the tiles that wait above the
// reel, the farthest first, then its rows, with one scatter at most among them all. `waiting` gets each reel's tiles
// above it, the lowest first.
Board DrawStartBoard(const TileSet& tiles, int above, const FillerDraw& draw, std::vector<std::vector<int>>& waiting);
// The waiting tiles and the tile above hold, in order, every tile that is still to fall into the reel, and then
// fillers.
std::vector<ColumnPlan> PlanQueue(const TileSet& tiles, const std::vector<Board>& boards,
                                  const std::vector<Step>& steps, const FillerDraw& draw);

class TileColumns : public Component {
public:
    // In the reels' own space, clipped to their window.
    static TileColumns& AddTo(ReelSet& reels);

    // Dresses a tile that has just taken its face; none: the face alone.
    std::function<void(CellView& view)> dress;

    void SetPlans(std::vector<ColumnPlan> plans) { plans_ = std::move(plans); }
    const std::vector<ColumnPlan>& Plans() const { return plans_; }
    void SetBelow(int reel, int tile) { plans_.at(reel).below = tile; }
    // The reel's tiles of this step, at home.
    void ShowStep(int reel, int step);
    void ShowStep(int step);
    // Only paints them, wherever they are: for a reel that is about to land.
    void Paint(int reel, int step);
    // Every tile and cell at home, as a drop that was cut short may have left them.
    void PutAllHome();
    void Dim(int reel, bool on);
    void DimAll(bool on);
    // The drop of the step on screen into the next board; the next step's tiles are shown after it.
    Routine Drop(int step, Cells removed, Board next, DropTiming timing);
    // The board that the drop of `removed` leaves when no board of the server's follows: what is left of `shown` falls,
    // and the step's waiting tiles fill the rows above it, the lowest of them lowest.
    Board Fallen(const Board& shown, const Cells& removed, int step) const;

    // Of one reel: the waiting tiles, the lowest first, then the tile above and the tile below.
    CellView& Waiting(int reel, int lowestFirst) const { return *columns_.at(reel).waiting.at(lowestFirst); }
    CellView& Above(int reel) const { return *columns_.at(reel).above; }
    CellView& Below(int reel) const { return *columns_.at(reel).below; }
    // Where a view of the reel rests, by its row: -1 is the lowest waiting place.
    Vec2 Home(int reel, float row) const;
    // The node that carries a reel's tiles, which runs with the reel while it spins.
    const Node& Strip(int reel) const { return *columns_.at(reel).strip; }
    // Keeps them off the reel's own window while it spins, as a reel as tall as the window does.
    bool ClipsOffTheReel(int reel) const;
    // Shows them only within the reel's own panel, as a reel shorter than the window does.
    bool ClipsToTheReel(int reel) const;

    void OnFrame() override;

private:
    struct Column {
        Ref<Node> node;  // at the reel's place, with its size
        Ref<Mask> offReel;
        Ref<Node> strip;
        std::vector<Ref<CellView>> waiting;
        Ref<CellView> above;
        Ref<CellView> below;
        bool shorter = false;  // than the window
    };

    // Every view of the reel at home; the reel's cells too.
    void PutHome(int reel);

    Ref<ReelSet> reels_;
    std::vector<Column> columns_;
    std::vector<ColumnPlan> plans_;
};

}  // namespace gh::tile_cascade
