// How a tomato's value is written over it in each phase of the round, and how tomatoes stack by value: the higher
// the value, the nearer the front.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/TextStyle.h"
#include "games/slots/LinguineRosso/Rules.h"

namespace gh {
class CellView;
}

namespace gh::linguine_rosso {

// Where a tomato is in the round; the callers name an animation with each.
enum class TomatoPhase {
    Land = 0,              // "hit"
    Opening = 1,           // "hit"
    Collect = 2,           // "hit1", "hit4", "fix", "hit"
    Waiting = 3,           // "hit1", "hit2"
    Settlement = 4,        // "hit1a", "hit", then "end1a"
    SettlementClosed = 5,  // "hit1", "hit"
    Announced = 6,
    FourBoardOpening = 7,
    FourBoardChange = 8,
};

// The value's text over a tomato, for one phase and animation name.
struct TomatoText {
    bool changes = false;   // a value of 0 leaves the text as it is
    bool shown = false;     // switched on, with this font and text
    int font = 0;           // 0, 1, 3 or 4: below 10, 10 to 19, 20 to 99, 100 and above
    std::string text;       // "x" and the value
    std::string_view clip;  // the text's animation; empty: it keeps the one it plays
};
TomatoText TextOf(TomatoPhase phase, std::string_view name, int value, TomatoColor color);

// What a tomato's figure plays for a phase and the name it is sent, by its value's band, and what comes with it.
struct TomatoMove {
    std::string_view clip;  // the figure's animation
    int plate = -1;         // -1: the plate is left as it is; 0: it goes; 1 or 2: it comes in
    bool settles = false;   // the tomatoes' settlement sound
    bool changes = false;   // the sound of a tomato that changes
};
TomatoMove MoveOf(TomatoPhase phase, std::string_view name, int value, TomatoColor color);

// 1 below 10, 2 from 10 to 99, 3 from 100.
int BandOf(int value);
// The font's number for a value, and the font.
int FontOf(int value);
TextStyle TomatoFont(int font);

// The animations of a tomato's text, on its label.
void AddTomatoTextClips(CellView& view);
// Sets the label as the text says, and plays its animation.
void ShowTomatoText(CellView& view, const TomatoText& text);
// A tomato at rest: its value in its font, stacked by value. Any other symbol: no label, no stacking.
void PaintTomato(CellView& view, bool tomato, int value);
// Lower values are drawn behind, 100 and above in front of every other tomato.
void StackByValue(CellView& view, int value);
// A yellow tomato, and a green one as a feature opens, stand in front of the others whatever their values.
void StackInFront(CellView& view);

}  // namespace gh::linguine_rosso
