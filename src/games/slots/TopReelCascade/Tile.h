// A symbol as it is drawn: a plate one to four cells tall, its figure, and a silver or gold frame. The content gives
// the pictures "Symbol<id>" and the nine-sliced "Plate<id>".
#pragma once

#include "engine/Build.h"
#include "engine/motion/Animator.h"
#include "games/slots/TopReelCascade/Edition.h"
#include "games/slots/TopReelCascade/Rules.h"

namespace gh::top_reel_cascade {

// A still picture of a symbol; `at` is its middle.
void DrawPiece(Node& parent, const Piece& piece, Vec2 at, Vec2 cell, const FigureSides& figures = kFigureSides);
// A picture of a symbol to be painted again and again, for one that runs past: the whole symbol, placed from the
// cell of the piece given.
Node& AddPiecePicture(Node& parent);
void PaintPiecePicture(Node& picture, const Piece& piece, const FigureSides& figures = kFigureSides);
// Fills the area with a still picture of a board.
// With `wildsInGold` every wild wears a gold frame, as on the reels.
void DrawBoard(Node& area, const Pieces& board, bool wildsInGold = false, const FigureSides& figures = kFigureSides);

// The symbol whose head lies in a cell of the reels.
class Tile : public Component {
public:
    // With `fadesToHalf` a winner is drawn at full strength for half a second, then fades to half in another, and
    // a winner that is removed is gone at once.
    static Tile& AddTo(Node& cell, const ScatterHit& hit, bool wildsInGold = false, bool fadesToHalf = false,
                       const FigureSides& figures = kFigureSides);
    static constexpr double kWinFadedAfter = 1;  // seconds from Win, with `fadesToHalf`

    // At the foot of its column, a part without its head draws the whole symbol from its own place.
    bool drawsCutSymbol = false;

    // At rest. A piece that is no head shows nothing, unless it draws a cut symbol.
    void Show(const Piece& piece);
    const Piece& piece() const { return piece_; }
    // Its middle is the middle of the whole symbol.
    Node& Body() const { return *body_; }

    void Dim(bool on);
    // The plate and the frame take this grey; the figure stays lit.
    void ShadeBackground(float grey);
    // Framed and pulsing; or framed and playing that clip.
    void Win(std::string_view clip = "Win");
    // "Appear", "Hand", "Jump", "Pulse", "Throb", "Hit", or a wild's "Play" and "Fire", over its neighbours.
    void Play(std::string_view clip);
    // Shows another symbol in its place, and stays lit.
    void Change(const Piece& piece);
    void Sparkle();
    void Vanish();
    void Calm();

private:
    Piece piece_;
    Vec2 cell_;
    bool wildsInGold_ = false;
    bool fadesToHalf_ = false;
    FigureSides figures_ = kFigureSides;
    Ref<Node> body_;
    Ref<Node> picture_;
    Ref<Node> glow_;
    Ref<Animator> animator_;
};

}  // namespace gh::top_reel_cascade
