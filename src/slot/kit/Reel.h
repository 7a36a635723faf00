// One reel, moved by code: its resting cells slide out, blurred symbols run past, and once it is told to stop the
// cells slide back in with the result, overshoot and settle.
#pragma once

#include <limits>
#include <optional>

#include "slot/kit/CellView.h"

namespace gh {

class Reel : public Component {
public:
    // Seconds, at pace 1, from the overshoot to rest.
    static constexpr float kSettleTime = 0.14f;

    // Builds `rows` cells in its node, which has the size of the reel's window. A sideways reel runs to the left, and
    // its first cell is the rightmost.
    void Build(int rows, int firstCell, bool sideways);

    void Spin();
    // Only arms the reel: it lands as soon as its old cells have left the window.
    void Stop() { setResult_ = true; }
    // At rest at once, without landing: nothing is painted and no event is raised.
    void Halt();
    bool IsSpinning() const { return phase_ != Phase::Resting; }
    bool IsToldToStop() const { return setResult_; }

    int Rows() const { return static_cast<int>(cells_.size()); }
    CellView& Cell(int row) const { return *cells_.at(row); }
    // The pictures that take turns to run past, for decorations that run with them: Rows() + 1, and two more for each
    // row that they run beyond the window (RunBeyond).
    int PasserCount() const { return static_cast<int>(passers_.size()); }
    Image& PasserAt(int index) const { return *passers_.at(index).image; }
    // Where the cell rests, from the middle of the reel; rows outside the window go on in line.
    Vec2 RowPosition(float row) const;
    // For reels whose height changes: the first `rows` cells share the window and the others hide.
    void ShowRows(int rows);
    int ShownRows() const { return shownRows_; }
    // Cuts off what lies outside the window. It is on by itself during a spin.
    void Clip(bool on);
    // For a reel shorter than the window it stands in: while it spins, its pictures run on `rows` beyond each end of
    // it too, under a mask that reaches as far, in line with its cells. Call it before the first spin.
    void RunBeyond(float rows);
    // The rows of pictures beside the cells within that reach, above the first and below the last; 0 for a reel that
    // runs in its window.
    int RowsBeyond() const { return rowsBeyond_; }
    // Of such a reel, at rest: the symbol that the picture beside the cells has landed with, by the row it has landed
    // in (-1 above the first row, Rows() below the last, and so on).
    int LandedBeside(int row) const;
    // Of a spinning reel, beside the picture `passer` that is about to take a new symbol: the symbols of the other
    // pictures in its column, and of the resting cells while they are within its reach.
    std::vector<int> ColumnBeside(int passer) const;

    float speed = 20;  // cells a second
    // How fast it winds up, runs, lands and settles, as a share of its own time: for a reel whose game sets the pace
    // of the whole motion, as an animator's speed would. At 1 it runs at `speed`.
    float pace = 1;
    bool backwards = false;  // runs up, or to the right when sideways; set it before Spin
    // The pictures that run past show the symbols sharp, as the cells do. By default they are blurred.
    bool runsSharp = false;
    // Gives the symbol of a picture that is about to run past, by its number among the Rows() + 1.
    std::function<int(int passer)> onPass;
    // A picture has just taken a new symbol: dress it, or its front view, with what runs past with it (a
    // multiplier, an overlay).
    std::function<void(int passer, int symbol)> onPassPainted;
    Event<> onMayStop;  // the cells are out of sight and about to return: paint the result
    // Once a spin, while the reel runs: every cell it has, shown or not, has left the window, so that ShowRows may
    // give the running pictures another height without a resting cell coming into sight.
    Event<> onCellsOut;
    // The landing cells have reached their rows, and overshoot them; the reel settles from here.
    Event<> onCellsIn;
    Event<> onLanded;
    // A stop told while the reel runs is taken up when the next picture comes in, not at once.
    bool stopsAtPass = false;
    // For the spins it is set for: a reel told to stop as it starts lands at once, without running. Its old cells run
    // on ahead of the new ones as sharp pictures, with one picture between them, which shows `leadSymbol` (none: a
    // picture from onPass).
    bool landsAtOnce = false;
    std::optional<int> leadSymbol;
    // For a reel that runs beyond its window: what rests beside its cells, by row as for LandedBeside, or further
    // above them up to `besideAbove` rows. The pictures that run there as the reel starts show it, and those beside
    // the new cells as it lands, sharp like the cells; the others run past blurred. Those below the new cells have
    // come in before the reel knows where it lands, and take it then.
    std::function<int(int row)> besideCells;
    int besideAbove = 0;

    // --- The front: a view for each cell and each picture, in a node of its own above the window and its frame ---

    // `front` has the place and size of the reel's node. The views move with the reel, and are clipped like it.
    void AddFront(Node& front);
    bool HasFront() const { return !frontCells_.empty(); }
    CellView& FrontCell(int row) const { return *frontCells_.at(row); }
    CellView& FrontPasserAt(int index) const { return *frontPassers_.at(index); }

    void OnFrame() override;

private:
    enum class Phase { Resting, WindingUp, Running, Landing, Settling };
    static constexpr int kNoNumber = std::numeric_limits<int>::min();
    struct Passer {
        Ref<Image> image;
        int number = kNoNumber;
        int symbol = 0;
    };

    void Enter(Phase phase);
    void Advance(float seconds);
    void Place();
    void AddPasser();
    void FitMask();
    // The row beside the resting or landing cells in which a picture runs, when it shows what rests there.
    std::optional<int> BesideRow(int number) const;
    void Paint(Passer& passer, int symbol, bool sharp);
    // As the reel starts landing: the pictures that have come in below where the new cells land.
    void PaintBelowLanding();
    void LandAtOnce();
    // Of a reel that lands at once: the picture in the place of the old cell of that row, or the one above them.
    std::optional<int> AheadSymbol(int number) const;

    std::vector<Ref<CellView>> cells_;
    std::vector<Passer> passers_;
    Ref<Node> result_;
    Ref<Node> strip_;
    Ref<Mask> mask_;
    Ref<Node> frontStrip_;
    Ref<Node> frontResult_;
    Ref<Mask> frontMask_;
    std::vector<Ref<CellView>> frontCells_;
    std::vector<Ref<CellView>> frontPassers_;
    bool sideways_ = false;
    int shownRows_ = 0;
    float beyond_ = 0;  // rows, each end
    int rowsBeyond_ = 0;

    Phase phase_ = Phase::Resting;
    bool setResult_ = false;
    float phaseTime_ = 0;
    float travel_ = 0;  // in cells, since the start
    int passed_ = 0;    // pictures that have come in, for stopsAtPass
    bool cellsOut_ = false;
    int restAt_ = 0;          // the travel at which the resting cells fill the window
    std::vector<int> ahead_;  // the old cells' symbols, from the top, while a reel that lands at once carries them
};

}  // namespace gh
