// The rules of Wendimere: twenty-five lines from the left over five reels of three, the first along the middle row.
// A line that begins with wilds is a line of wilds alone and pays the wilds' row; multiplied wilds add their value to
// the line's factor wherever they stand on it. Cats open the bonus menu and hearts the heart game; neither pays on a
// line.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::wendimere {

enum Wendimere_slotName {
    Logo = 1,
    Wendimere,
    Rabbit,
    Hat,
    Book,
    Teapot,
    A,
    K,
    Q,
    J,
    Cat,  // the scatter
    Wild,
    Wildx2,
    Wildx3,
    Wildx4,
    Wildx5,
    SapphireHeart,
    RubyHeart,
    DiamondHeart,
};

// The kind of round; the game sends the current kind as its bet's play mode.
enum class WendimereBonusGameKind {
    Heart = -2,
    Menu = -1,
    none = 0,
    PocketWatchWheel = 1,
    QuickPrize = 2,
    FreeSpins = 3
};

constexpr bool IsWild(int symbol) {
    return symbol >= Wild && symbol <= Wildx5;
}
constexpr bool IsHeart(int symbol) {
    return symbol >= SapphireHeart && symbol <= DiamondHeart;
}
// What a multiplied wild adds to its line's factor: 2 to 5; 0 for any other symbol.
constexpr int WildAdds(int symbol) {
    return symbol >= Wildx2 && symbol <= Wildx5 ? symbol - Wildx2 + 2 : 0;
}

extern const Grid kGrid;
extern const LineTable kLines;
// Times the line bet, counts 0 to 5 of symbols 1 to 12; the cat's row pays nothing.
extern const PayTable kPays;
// No line pays until the room's table holds this many keys; from then on the game's own table pays.
inline constexpr std::size_t kRoomTableKeys = 81;
// What the server answers when asked for the room's table, 82 keys: the own rows, the wilds' counts up to 8 and the
// hearts' row.
PayTable ServerPayTable();

// Lines 1 to stake.lines at bet unit x odds x the line's wild factor, or none at all while `roomKeys` is below
// kRoomTableKeys. Leading empty cells are passed over; after the first symbol an empty cell ends the line.
std::vector<Win> WendimereLines(const Board& board, const Stake& stake, std::size_t roomKeys);

// The cat cells, in cell order.
Cells CatCells(const Board& board);

}  // namespace gh::wendimere
