// The rules of FistForm and CanopyCarnival: five reels of three rows, nine line shapes that each pay once, from
// whichever end pays more, a wild that doubles a line, and screens that one symbol or one family of symbols fills
// whole. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::twin_shape {

// Symbols 1 to 8 are each game's own; 1 pays best.
enum TwinShapeSymbol {
    kNone = 0,  // an empty cell
    kFirstSymbol = 1,
    kLastSymbol = 8,
    Wild = 9,  // stands in for symbols 1 to 8 and doubles the line once
};

constexpr int kShapes = 9;

extern const Grid kGrid;
// The nine shapes, each read from reel 0.
extern const LineTable kShapeLines;
// Lines 1 to 9 are the shapes from reel 0; line k + 9 is shape k from reel 4.
extern const LineTable kLines;
// The game's own table, times the line bet: runs of 3 to 5, and the whole screen of a symbol (count 9).
extern const PayTable kPays;
// From how many entries the room's table takes over from kPays.
constexpr std::size_t kServerTableFrom = 81;
constexpr int kWholeScreenCount = 9;

// The line shape of a line, 1 to 9.
constexpr int ShapeOf(int line) {
    return (line - 1) % kShapes + 1;
}

// The lines of shapes 1 to stake.lines, each paid in its better direction.
std::vector<Win> ShapeWins(const Board& board, const Stake& stake, const PayTable& pays);

enum class WholeScreen {
    None,
    AllOver,   // every cell one symbol
    AllSpace,  // every cell empty
    AllAny,    // every cell from the game's family of top symbols, led by one of the top three
};

struct WholeScreenAward {
    WholeScreen kind = WholeScreen::None;
    int symbol = Wild;  // the symbol of the first cell
    int count = 0;      // of the cells that fit
};

// `family` is the last symbol of the top family: 4 in FistForm, 3 in CanopyCarnival.
WholeScreenAward AllOverAward(const Board& board, int family);

// The keys of the server's table for the whole screen.
constexpr int kWildAll = 99;
constexpr int kAllAnyKey = 100;
constexpr int kAllSpaceKey = 101;
// Its key: symbol x 10 + 9 for a screen of one symbol; 0 for no whole screen.
int WholeScreenKey(const WholeScreenAward& award);

}  // namespace gh::twin_shape
