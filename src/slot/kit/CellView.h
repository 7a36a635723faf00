// One cell of a slot's window: a symbol's picture, a frame for when it wins, and a label over it.
#pragma once

#include "engine/Build.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"

namespace gh {

// For a value written over a picture.
inline constexpr TextStyle kOverSymbol{.size = 40, .outline = 5, .shadow = 2, .wrap = false};

// A game's content names its pictures "Symbol<id>", and may have "Symbol<id>_Blur" for the spinning reel. Symbol 0 has
// no picture unless the content gives it one.
Sprite SymbolSprite(int symbol);
Sprite BlurredSymbolSprite(int symbol);

// How a dimmed cell is drawn: the tints of its picture and of its label.
struct CellDimming {
    Color picture = Gray(0.4f);
    Color label = Gray(0.4f);
};

class CellView : public Component {
public:
    // Builds its parts in its node, which has the size of the cell.
    void Build();
    void Resize(Vec2 size);

    // Shows the symbol at rest: no label, one cell tall.
    void Show(int symbol);
    // The symbol drawn by a skeleton of this data, in place of its picture, posed at once in `clip` (by default the
    // data's own), which loops unless told not to. Show puts the picture back.
    Skeleton& ShowFigure(int symbol, std::shared_ptr<const SkeletonData> data, std::string_view clip = {},
                         bool loop = true);
    // The skeleton that draws the symbol; null while a picture does.
    Skeleton* Figure() const { return figure_ && figure_->GetNode().ActiveSelf() ? figure_.Get() : nullptr; }
    int Symbol() const { return symbol_; }
    // A value or multiplier on the symbol; empty for none.
    void SetLabel(std::string_view text);
    // A tall or wide symbol: the picture covers this cell and those below it, and the same rows of the reels to its
    // right, which should show 0 or be covered.
    void SetSpan(int rows, int reels = 1);

    void Dim(bool on, const CellDimming& dimming = {});
    void Frame(bool on, Color tint = kWhite);
    // The win animation, which loops; one pass of it lasts kWinPass seconds.
    static constexpr float kWinPass = 0.7f;
    void Pulse(bool on);
    // The win animation of a multiplied symbol: it swells once with its multiplier, then pulses like any win.
    void AddThenPulse();
    // One-off: a special symbol has landed; a symbol turns over into another; it bursts and leaves the cell empty.
    void Land();
    // The same landing drawn out over `seconds`, for a game whose landing lasts longer than the usual one.
    void Land(float seconds);
    void FlipTo(int symbol);
    void Burst();
    // A looping move of the game's own, by its clip's name; Calm, or the win animation, takes its place.
    void PlayOwn(const Clip& clip);
    // No dimming, frame or animation.
    void Calm();

    // `face` holds picture and label, and is what moves. Add a game's own decorations to it.
    Ref<Node> face;
    Ref<Image> icon;
    Ref<Text> label;

private:
    void Play(std::string_view clip);
    Animator& Moves();

    Ref<Image> frame_;
    Ref<Animator> animator_;
    Ref<Skeleton> figure_;
    int symbol_ = 0;
    int flipsTo_ = 0;
};

// The room that a symbol's picture may fill in a cell of this size.
Vec2 SymbolRoom(Vec2 cell);

}  // namespace gh
