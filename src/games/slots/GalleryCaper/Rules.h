// The rules of GalleryCaper: a 5 x 4 window read on twenty-five lines from the left, with a wild for every line
// symbol; rubies that carry odds of their own and pay together; and windows, the scatters, that open the free game.
// In the free game every reel whose window a scatter has opened stays open, and the open reels set what the rubies are
// multiplied by.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::gallery_caper {

enum GalleryCaper_slotName {
    None = 0,
    J,
    Q,
    K,
    A,
    painting,
    statue,
    crown,
    dog,
    guard,
    logo,
    ruby,  // pays with the other rubies, never on a line
    Wild,
    Scatter,  // a window: opens the reel it lands on
};

constexpr int kReels = 5;
constexpr int kRows = 4;
constexpr int kCells = kReels * kRows;

extern const Grid kGrid;  // cell = reel x 4 + row, rows from the top
extern const LineTable kLines;
// Bet units on one line.
extern const PayTable kPays;

// The key of a run in the records and the help: symbol x 10 + run length, 0 for a run shorter than three.
int AwardKey(int symbol, int count);

// The played lines. A run of wilds alone pays nothing; a ruby, a scatter or an empty cell ends a run.
std::vector<Win> LineWinsOf(const Board& board, const Stake& stake);

// The rubies of a board in cell order, each with its entry of the odds list. A ruby that the list has no entry for
// keeps its place with odds 0, so that the odds stay in line with the cells.
struct Rubies {
    Cells cells;
    std::vector<int> odds;

    int Count() const { return static_cast<int>(cells.size()); }
    int Sum() const;
    int Highest() const;
};
Rubies FindRubies(const Board& board, const std::vector<int>& odds);

// In the main game six rubies or more pay; in the free game any. The odds count in total bets of the spin (bet unit x
// lines), times the free game's multiple.
constexpr int kRubiesToPayInMainGame = 6;
constexpr int kRubiesToPayInFreeGame = 1;
double RubyWin(const Rubies& rubies, int fewestThatPay, double multiple, const Stake& stake);

// --- The free game ---

constexpr int kScattersForFreeGame = 3;
constexpr int kFreeSpinsAtStart = 5;
constexpr int kFreeSpinsPerScatterSpin = 3;  // once per spin that shows a scatter, however many

// Which reels' windows are open.
using Windows = std::array<bool, kReels>;
// The free game's type as the server sends it: a decimal digit 1 for each open reel, reel 0 the units.
Windows WindowsOfType(int type);
int TypeOfWindows(const Windows& windows);
int OpenCount(const Windows& windows);
// Opens the reel of every listed cell.
void OpenReelsOf(Windows& windows, const Cells& cells);
// What the rubies are multiplied by for 3, 4 or 5 scatters or open reels; 1 for any other count.
int RubyMultipleFor(int count);

// What the client works out for a board: the lines, the scatters (which pay nothing themselves) and the ruby win in
// `extra`.
Outcome Evaluate(const Board& board, const Stake& stake, const std::vector<int>& odds, bool freeSpin, double multiple);

}  // namespace gh::gallery_caper
