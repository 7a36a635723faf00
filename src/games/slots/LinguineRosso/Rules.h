// LinguineRosso's symbols, twenty-five lines and pays, and what a board holds: the lines, where the first cell decides
// and nothing stands in for anything, and the tomatoes, whose values the server sends and which start the two
// features. Plain code, shared with the dealer.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::linguine_rosso {

enum LinguineRosso_SlotName {
    None = 0,  // an empty cell of a board that is not in play
    Gratin,
    Pizza,
    MilleFeuille,
    Pasta,
    Waiter,
    Lady,
    Chef,
    Badge,
    Tomato_red,
    Tomato_green,
    Tomato_yellow,
    Scatter,  // opens a further board in the four-board game
};

enum TomatoColor { kRed = 0, kGreen = 1, kYellow = 2 };

constexpr bool IsTomato(int symbol) {
    return symbol >= Tomato_red && symbol <= Tomato_yellow;
}
constexpr int ColorOf(int symbol) {
    return symbol - Tomato_red;
}

inline constexpr int kCells = 15;
inline constexpr int kBoards = 4;
inline constexpr int kFourBoardCells = kCells * kBoards;
// A green tomato and so many tomatoes in all start the respin game; so many yellow ones the four-board game.
inline constexpr int kTomatoesForRespins = 6;
inline constexpr int kYellowsForFourBoards = 3;
inline constexpr int kRespins = 3;
inline constexpr int kFourBoardRespins = 7;
// The server's pay table is used only when it has exactly this many entries.
inline constexpr std::size_t kServerTableSize = 25;

extern const Grid kGrid;
extern const LineTable kLines;
// Multiples of the line bet, counts 3 to 5 of symbols 1 to 8.
extern const PayTable kPays;

// The tomatoes of one board.
struct TomatoRecord {
    // Entry r, from the reel of the first yellow tomato on: the yellow tomatoes on reels 0 to r; 0 before it.
    std::array<int, 5> axisYellow{};
    Cells cells;              // in cell order
    std::vector<int> values;  // each one's, from the server's lists
    std::vector<int> colors;  // TomatoColor
    int board = -1;           // in the four-board game
    bool isRespin = false;    // starts the respin game
    bool isHardRespin = false;

    int Count() const { return static_cast<int>(cells.size()); }
    bool Holds(int cell) const { return std::ranges::count(cells, cell) > 0; }
    int ValueAt(int cell) const;
    int YellowCount() const { return static_cast<int>(std::ranges::count(colors, static_cast<int>(kYellow))); }
    int Sum() const;
};

// Every tomato of the board with its value (`values` holds one per cell; a missing one is 0), and the respin flags.
TomatoRecord TomatoesOf(const Board& board, const std::vector<int>& values);
// A board of the four-board game: only its red tomatoes count, and they start nothing.
TomatoRecord RedTomatoesOf(const Board& board, const std::vector<int>& values, int number);

// The lines of a base round: the run of the first cell's symbol from reel 0, three or more, of symbols 1 to 8. The
// pays are the server's when it sent exactly 25 of them.
std::vector<Win> LineWins(const Board& board, const Stake& stake, const ServerPays& server = {});

// The scatters of a board.
Cells ScattersOf(const Board& board);

}  // namespace gh::linguine_rosso
