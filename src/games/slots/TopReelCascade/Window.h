// The six columns and the top reel as one window of 34 cells: how they spin, tease, land and drop.
#pragma once

#include "games/slots/TopReelCascade/Tile.h"
#include "slot/kit/ReelSet.h"

namespace gh::top_reel_cascade {

class Window : public Component {
public:
    // The origin of `stage` is the middle of the columns.
    static Window& AddTo(Node& stage, const Edition& edition);

    Ref<ReelSet> columns;
    Ref<ReelSet> top;
    bool IsSpotLight = false;  // scatters are being hoped for, or shown off

    void Show(Pieces board);
    void PaintColumnCell(int index);
    Tile& TileAt(int cell) const { return *tiles_.at(cell); }
    Cells CellsShowing(int reel, int symbol) const;
    // Darkens every symbol but wilds, scatters and boosters.
    void DimPlainSymbols();
    void Calm();

    // Spins, and lands on this step.
    void ReelRoll(const GameResult& first, const Pace& pace);
    // Two answers to a tap: the reels land at once, or they are simply at rest on that board.
    void Hurry();
    void JumpTo(Pieces board);
    bool AtRest() const;

    Routine Reel_Down(Cells removed, Pieces next);

private:
    Reel& ReelAt(int reel) const;
    void Paint(int cell);
    void SetSpeed(float factor);
    Routine ReelStop();
    Routine SpotLight(int reel);
    Routine ShowOffScatters(std::optional<int> teased);
    void ShowScattersOn(int reel, bool teasing);
    void OnColumnLanded(int column);
    void EndSpotLight();

    const Edition* edition_ = nullptr;
    std::vector<Ref<Tile>> tiles_;
    Pieces board_;
    ScatterIconInfo scatters_;
    Pace pace_;
    std::optional<int> teased_;  // the reel under the spotlight
};

}  // namespace gh::top_reel_cascade
