// A window of reels: it starts them, runs the routine that stops them, counts them in, and drops cascades. A game
// may have several (a top reel, a bonus board); SlotGame drives its main one.
#pragma once

#include <map>

#include "slot/Slot_QvGM_Base.h"
#include "slot/kit/Reel.h"
#include "slot/kit/rules/Grid.h"

namespace gh {

enum class ReelStyle {
    Columns,
    PerCell,   // every cell is a reel of its own, with the cell's number
    Sideways,  // for a top reel: Grid(1, cells) laid from right to left
};

struct ReelLayout {
    Grid grid{5, 3};
    // The whole window. Each reel gets an equal width, and the tallest the whole height; shorter ones are centred.
    Vec2 size{970, 498};
    ReelStyle style = ReelStyle::Columns;
    // Symbols firstPlainSymbol to this run past, and fill the window at first.
    int plainSymbols = 9;
    int firstPlainSymbol = 1;
    // The window is filled at first with what runs past each reel (ReelSet::spinSymbol), not with plain symbols.
    bool opensAsItSpins = false;
    // Every column reaches the window's full height, whatever its rows: for reels whose height changes from round
    // to round (Reel::ShowRows), each cell then takes its share of the window.
    bool fillsHeight = false;
    // The middle of each column across, from the window's middle, where the columns don't stand evenly; empty, each
    // stands in the middle of its equal share.
    std::vector<float> columnX = {};
};

// The usual way of stopping, in seconds.
struct StopRhythm {
    float lead = 0;           // before the first gap
    float gap = 0.15f;        // before each reel
    float tail = 0;           // after the last reel has been told to stop
    float turboWait = 0.05f;  // in turbo, before all stop together; below 0, turbo changes nothing
    float holdLead = 0.5f;    // a held reel waits this instead of the gap, shows its hint frame,
    float hold = 2;           // and runs on this long
    // False: a held reel only waits the two, and the game brings up hint frames itself (ReelSet::ShowHint), from its
    // landings say, where its frames follow those rather than the hold.
    bool hintAtHold = true;
    // A reel that stands still this spin still takes its turn: the gap passes before the next reel's.
    bool gapForStill = false;
    std::vector<int> order = {};  // empty: left to right
};

// A spin that runs backwards: it starts slowly and gathers speed step by step, in fractions of the reels' own speed,
// before the reels stop in turn.
struct SpeedRamp {
    float start = 0.04f;
    float step = 0.06f;
    int steps = 16;
    float stepEvery = 0.2f;
    float startGap = 0.2f;  // between the reels' starts
    float hold = 0.8f;      // at full speed, before the first stop
    float stopGap = 0.8f;   // after each reel is told to stop
};

class ReelSet : public SlotController {
public:
    static ReelSet& AddTo(NodeArg parent, std::string_view name, Vec2 at, const ReelLayout& layout);

    Board mResult;           // what the reels stop on
    int rollEnd = 0;         // how many have landed in this spin
    bool getResult = false;  // all have been told to stop

    // What runs past on a reel; by default a plain symbol.
    std::function<int(int reel)> spinSymbol;
    // In its place, for a strip whose pictures differ by their number among the reel's PasserCount().
    std::function<int(int reel, int passer)> spinPasser;
    // Paints a cell of mResult; by default its symbol.
    std::function<void(CellView& view, int cell)> paint;
    Event<int> onHoldBegins;  // a reel is held: its wait (StopRhythm::holdLead) has begun
    Event<int> onHold;        // a reel's hint frame has come up
    // A reel's hint frame stays up until the reel has landed, not only until it is told to stop.
    bool hintsUntilLanded = false;
    // Otherwise a reel's hint frame stays up this many seconds after the reel is told to stop.
    float hintLingers = 0;
    Event<int> onToldToStop;  // a reel has been told to stop, by its turn or by a quick stop
    Event<int> onMayStop;     // a reel is about to be painted
    Event<int> onLanded;      // after rollEnd has counted it

    // --- Spinning ---

    // Starts every reel, or the given ones, and then the routine that calls Stop on each.
    void ReelRoll(Routine stops);
    void ReelRoll(const std::vector<int>& reels, Routine stops);
    // Spins every reel backwards to `next`, by the ramp, and ends once all have landed.
    Routine RunBackwards(Board next, SpeedRamp ramp = {});
    // The stock routine. Reels for which `holds` is true keep the player waiting.
    Routine StopInTurn(StopRhythm rhythm, std::function<bool(int reel)> holds = {});
    // Arms a reel, and hides its hint frame (or, with hintsUntilLanded, leaves that to its landing).
    void Stop(int reel);
    void StopAll();
    // Ends the stop routine and stops every reel.
    void QuickResult();
    void ShowHint(int reel, bool on);
    bool HintShown(int reel) const;
    // Puts a reel's hint frame away over so many seconds, fading it out; ShowHint meanwhile ends the fade.
    void FadeHint(int reel, float seconds);
    bool AtRest() const;

    // --- At rest ---

    // Both set mResult and paint it.
    void Show(Board board);
    void ShowRandom();
    void Repaint(int cell);
    // A cascade: the cells burst; then the rest falls, and `next` (the whole new board) fills up from above.
    Routine Burst(Cells cells, float seconds = 0.35f);
    Routine Drop(Cells removed, Board next, float seconds = 0.4f);

    // --- Symbols that stay in front of the reels while these turn: sticky and expanding wilds, held coins ---

    // With `rows` above 1 it is one tall picture, from this cell down; with `reels` above 1 one wide picture, from
    // this cell over the same row of the reels to its right (a bag on two cells, say).
    CellView& Pin(int cell, int symbol, int rows = 1, int reels = 1);
    void Unpin(int cell);
    void UnpinAll();
    // What the player sees of a cell: the symbol pinned there, or else the reel's.
    CellView& Front(int cell) const;

    // --- A ring: the options of reels whose pictures carry more than a symbol ---

    // Dresses a picture that has just taken a new symbol: the reel's PasserAt and FrontPasserAt.
    std::function<void(int reel, int passer, int symbol)> dressPasser;
    // Paints a cell's front view after `paint`. Without it the view is left empty.
    std::function<void(CellView& front, int cell)> paintFront;
    // Paints a landing reel's cells from the bottom row up.
    bool paintsBottomFirst = false;
    // A view for every cell and picture that moves with the reels, drawn in a node of `parent` at the set's own
    // place: give a parent that moves with the reels and is drawn above the window's frame, such as the stage.
    Node& AddFront(NodeArg parent);
    bool HasFront() const { return front_ != nullptr; }
    CellView& FrontCell(int cell) const;

    // --- Parts ---

    const Grid& grid() const { return layout_.grid; }
    int ReelCount() const { return static_cast<int>(reels_.size()); }
    Reel& ReelAt(int reel) const { return *reels_.at(reel); }
    Cells CellsOf(int reel) const;
    CellView& Cell(int cell) const;
    // From the middle of the window.
    Vec2 CellPosition(int cell) const;
    Vec2 CellSize() const;

private:
    explicit ReelSet(ReelLayout layout) : layout_(std::move(layout)) {}
    friend class Node;

    void Build();
    void AddReel(Vec2 at, Vec2 size, int firstCell, int rows);
    int ReelOf(int cell) const;
    int RowOf(int cell) const;
    int PlainSymbol() const;
    Routine HintFade(int reel, float seconds);
    Routine HintLinger(int reel, float seconds);
    void EndHintFade(int reel);

    ReelLayout layout_;
    std::vector<Ref<Reel>> reels_;
    std::vector<Ref<Node>> hints_;
    Ref<Node> pinLayer_;
    Ref<Node> front_;
    std::map<int, Ref<CellView>> pins_;
    RoutineHandle stops_;
    std::map<int, RoutineHandle> hintFades_;
};

}  // namespace gh
