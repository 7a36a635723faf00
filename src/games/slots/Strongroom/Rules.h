// The rules of Strongroom: fifty lines from the left over five reels of four. A wild and a white seven double their
// line; the x2 to x8 wilds multiply it by their value and by how many of them it holds; Wild_S is a plain wild. A
// bonus game of one to three spins turns every wild of its board into one kind of multiplier wild, or doubles the
// spin's wins, or spins the wheel once more.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::strongroom {

enum Strongroom_slotName {
    Strongroom = 1,
    Seven_R,
    Seven_B,
    Seven_W,
    Bar_3,
    Bar_2,
    Bar_1,
    Watermelon,
    Lemon,
    WhiteGrape,
    Cherry,
    Plum,
    Wild,
    Wild_S,
    Wildx2,
    Wildx3,
    Wildx5,
    Wildx8,
};

// What the bonus wheel awards a bonus spin.
enum class BonusGameAwardKinds { None, All_Wilds_x2, All_Wilds_x3, All_Wilds_x5, All_Wilds_x8, All_Win_x2, Wheel_Spin };

constexpr bool IsWild(int symbol) {
    return symbol >= Wild && symbol <= Wildx8;
}

extern const Grid kGrid;
extern const LineTable kLines;
// Times the line bet; counts 1 to 5.
extern const PayTable kPays;

// Lines 1 to stake.lines at bet unit x the walk's factors x the table's odds. Its multiplier holds ExOdds x BonusCnt x
// BonusOdds.
std::vector<Win> StrongroomLines(const Board& board, const Stake& stake);
// The wild cells of a board, and its Wild_S cells.
Cells WildCells(const Board& board);
Cells WildSCells(const Board& board);

// What a bonus spin's board wins under its award: its lines, doubled by All_Win_x2.
double BonusSpinWin(const Board& board, const Stake& stake, BonusGameAwardKinds award);
// The board that a bonus spin lands on: the drawn one, its wilds turned into the award's kind.
Board UnderAward(Board board, BonusGameAwardKinds award);

// The wheel: ten segments of 36 degrees, numbered from the top and then anticlockwise as the wheel turns back.
// All_Win_x2 has five of them; `draw` (0 to 999) picks one.
int SegmentOf(BonusGameAwardKinds award, int draw);
// The wheel's angle as it is read back while it spins, in [0, 360). The slowing turn starts from there toward an
// overshoot at or below 17 degrees, so the wheel goes on turning back as it spun.
float WheelAngle(float degrees);

}  // namespace gh::strongroom
