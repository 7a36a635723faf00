// Shows wins on a set of reels: lines drawn from the line table, framed and pulsing cells, dimming, amounts. It also
// keeps the two timers that the score state waits for.
#pragma once

#include "slot/kit/ReelSet.h"
#include "slot/kit/rules/Lines.h"

namespace gh {

// The colour of a pay line, on the reels and in the help.
Color LineColor(int line);

// Lines through points, each with a dark edge.
class LineArt : public Graphic {
public:
    struct Path {
        std::vector<Vec2> points;
        Color color;
    };

    std::vector<Path> paths;
    float width = 6;

    void Draw(Painter& painter) override;
};

class WinShow : public Component {
public:
    // `lines` is empty in a game without lines.
    static WinShow& AddTo(ReelSet& reels, LineTable lines);

    bool dims = false;  // darkens the cells that don't win, from the first cells shown until Clear
    CellDimming dimming;
    bool drawsPaths = true;  // a winning line's path runs across the reels; without it ShowLine draws nothing
    // The line whose drawing, path and colour, a winning line shows: a game whose lines pay both ways draws a line and
    // its twin as one. By default each line its own.
    std::function<int(int line)> drawingOf;
    // Where a path passes through a cell, where the lines are drawn for places of the reels other than those they
    // stand at; otherwise the cell's middle.
    std::function<Vec2(int cell)> pathPoint;
    bool frames = true;  // a lit cell is framed as well as pulsing, unless `highlight` lights it
    // Clear puts out the round's win as well; without it the amount stays up until HideAmount.
    bool clearsAmount = true;
    // ShowAmount shows an amount of 0 as well; without it such an amount hides the figure.
    bool showsZero = false;
    // Lights a cell or puts it out; by default its frame and pulse.
    std::function<void(CellView& view, int cell, bool on)> highlight;

    // --- These add to what is showing, until Clear ---

    void ShowAll(const Outcome& outcome);
    void ShowWin(const Win& win);
    // With `dimsTheRest` off the cells light up alone, even where the show dims: a feature's symbols, say.
    void ShowCells(const Cells& cells, bool dimsTheRest = true);
    void ShowLine(int line);
    // The round's win, large, over the lower edge of the window.
    void ShowAmount(double amount);
    // The same in one plain colour, for a game whose figure's colour tells something about the win.
    void ShowAmount(double amount, Color color);
    void HideAmount();
    // The round's win is written in this style from its next showing: a game that places it elsewhere.
    void SetAmountStyle(const TextStyle& style) { amountStyle_ = style; }
    // The round's win fades out, where HideAmount takes it off at once.
    void FadeAmountOut();
    // The text keeps the last amount shown, hidden or not.
    bool HoldsAmount() const;
    bool ShowsAmount() const;
    // A small text on a cell: a line's win, a multiplier.
    Text& ShowTag(int cell, std::string_view text);
    void Clear();
    // The cells lit since the last Clear, in the order they were lit.
    const Cells& Lit() const { return lit_; }
    // When the first of them was lit (Time::Now).
    double LitAt() const { return litAt_; }
    // One win at a time with its amount, then the scatters; once, or until the routine is stopped.
    Routine Cycle(Outcome outcome, float secondsEach, bool forever = true);

    // --- Timers. The first to run out ends both, and every routine started on this component ---

    bool bingoAnimPlay = false;  // the highlight time runs
    bool AwardEnd = false;       // the celebration time runs
    void HighlightFor(float seconds);
    void CelebrateFor(float seconds);
    // What is lit stays lit.
    void EndAnimState();
    Event<> onEnded;

private:
    void Light(int cell, bool on);
    Routine EndAfter(float seconds);

    Ref<ReelSet> reels_;
    LineTable lines_;
    Ref<LineArt> art_;
    Ref<Node> tags_;
    Ref<Text> amount_;
    TextStyle amountStyle_;
    RoutineHandle amountFading_;
    Cells lit_;
    double litAt_ = 0;
};

}  // namespace gh
