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
    // Darkens every symbol but wilds, scatters and boosters; with Edition::darkensAllButThePlayers, every symbol.
    void DimPlainSymbols();
    // Lights every symbol again, and leaves what it plays running.
    void Undim();
    void Calm();

    // Spins, and lands on this step. `last` is the spin's last step.
    void ReelRoll(const GameResult& first, const Pace& pace, const GameResult* last = nullptr);
    // Two answers to a tap: the reels land at once, or they are simply at rest on that board.
    void Hurry();
    void JumpTo(Pieces board);
    bool AtRest() const;
    // A tap's show of the scatters is playing: one cut from a tease holds the reels from rest, any other plays beside
    // the win show.
    bool ShowsOffScatters() const { return showOff_.IsRunning(); }
    // What runs past a spinning reel, by picture (Edition::spinsLikeTheBoard).
    const std::vector<Piece>& Passing(int reel) const { return passing_.at(reel); }

    // `fakes`, by reel, with Edition::fakeAboveDrop: what falls above a column's new symbols.
    Routine Reel_Down(Cells removed, Pieces next, std::array<Piece, kColumns + 1> fakes = {});

private:
    Reel& ReelAt(int reel) const;
    void Paint(int cell);
    void SetSpeed(float factor);
    Routine ReelStop();
    Routine SpotLight(int reel);
    // Falls `rows` above the new cells of a column, as they do, and is put away.
    Routine DropFake(int reel, int rows, Piece piece);
    Routine ShowOffScatters(std::optional<int> teased);
    void ShowScattersOn(int reel, bool teasing);
    void OnColumnOvershoot(int reel);
    void OnColumnLanded(int column);
    // The light over the teased reel goes.
    void EndLightOn(int reel);
    // Only this reel's glow is on; none for the top reel.
    void GlowBehind(int reel);
    // The columns after this reel are in the dark; after the top reel, none.
    void ShadeAfter(int reel);
    void EndSpotLight();
    // What runs past, with Edition::spinsLikeTheBoard.
    int Pass(int reel, int passer);
    Piece RandomPasser(int reel) const;
    void DressPasser(int reel, int passer);
    void DrawPasser(int reel, int passer, bool whole);
    bool Drawn(int reel, int passer) const;

    const Edition* edition_ = nullptr;
    std::vector<Ref<Tile>> tiles_;
    Pieces board_;
    ScatterIconInfo scatters_;
    int lastScatterReels_ = 0;  // on the spin's last board
    Pace pace_;
    std::vector<Ref<Node>> teaseGlows_;   // by column, with Edition::teaseGlowUntilNext
    std::vector<Ref<Node>> teaseShades_;  // by column, with Edition::darkensTheColumnsToCome
    std::optional<int> teased_;           // the reel under the spotlight
    Tween slowing_;                       // of the teased reel's pace
    RoutineHandle showOff_;
    std::array<std::vector<Piece>, kColumns + 1> passing_;  // by reel and picture
    std::array<Piece, kColumns + 1> lastPassed_;            // by reel: the one above it continues it, if tall
};

}  // namespace gh::top_reel_cascade
