// MaltPavilion's rules: thirty lines read from the left, on which any wild doubles the line and a beer cup or a
// scatter ends it; three scatters start the free game, which is played on one to four boards at once.
#pragma once

#include "slot/kit/rules/Lines.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::malt_pavilion {

enum MaltPavilion_slotName {
    Ham = 1,
    Turkey,
    Hamburger,
    Bread,
    BeerBarrel,
    Tuba,
    Accordion,
    Euphonist,
    Chef,
    Tourist,
    BeerGirl,
    Wild,
    WildProst,      // the wild of a Wild Prost reel; it pays and doubles as the wild does
    Scatter,        // three or more on the base reels start the free game
    GoldenScatter,  // counted in the free game
    BeerCup_1,      // beer cups fill their reel's mug by 1, 2 or 3
    BeerCup_2,
    BeerCup_3,
};

constexpr int kReels = 5;
constexpr int kCells = 15;
constexpr int kLineCount = 30;
constexpr int kBoards = 4;  // of the free game
constexpr int kScattersToStart = 3;
// A room's table stands in for the game's own when it has this many keys.
constexpr std::size_t kRoomTableKeys = 81;
// A line on which any wild took part pays this many times.
constexpr double kWildFactor = 2;

extern const Grid kGrid;
// What the free game's locked boards show until they are first played.
extern const Board kLockedBoard;
extern const LineTable kLines;
// Odds by key, symbol x 10 + count, times the line bet.
extern const ServerPays kPays;

constexpr bool IsWild(int symbol) {
    return symbol == Wild || symbol == WildProst;
}
constexpr bool IsBeer(int symbol) {
    return symbol >= BeerCup_1 && symbol <= BeerCup_3;
}

// The room's table when it is whole, else the game's own. A pay that the table lacks is 0.
PayTable PaysOf(const ServerPays& room);

// One board's wins: its lines, the scatters among them (base game), and the golden scatters (free game).
struct BoardWins {
    Outcome outcome;  // scatters: the scatter cells; they pay nothing themselves
    Cells goldenScatters;
};

// Lines 1 to `lines` at `lineBet` each.
BoardWins Judge(const Board& board, double lineBet, int lines, const PayTable& pays = PaysOf({}));

}  // namespace gh::malt_pavilion
