// The rules of RetroDarling: twenty-five lines from the left over five reels of four, lips that stand in for any
// symbol, sports cars that open free games of 10, 15 or 20 spins, and twelve stamps on the middle reels whose
// multipliers a wild picks up once their counter is full.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::retro_darling {

enum RetroDarling_slotName {
    黃十 = 1,       // the yellow ten
    綠J,            // the green jack
    紫Q,            // the purple queen
    藍K,            // the blue king
    紅A,            // the red ace
    高跟鞋,         // the high heel
    香水,           // the perfume
    紅髮女郎,       // the red-haired darling
    白髮女郎,       // the silver-haired darling
    金髮女郎,       // the blonde darling
    黑髮女郎,       // the raven-haired darling
    嘴唇,           // the lips: the wild
    跑車,           // the sports car: the scatter
    嘴唇_FreeGame,  // lips that stay for the free game; drawn, never judged
};

extern const Grid kGrid;
extern const LineTable kLines;
// The game's own odds, times the line bet: eleven symbols, counts 0 to 5.
extern const PayTable kPays;
// The room's table replaces the own one once it holds this many keys.
inline constexpr std::size_t kRoomTableKeys = 81;
// What the server answers when asked for the room's table: the own rows and those of the lips, the car and the
// free game, 81 keys.
PayTable ServerPayTable();
PayTable PaysFor(const ServerPays& room);

// The twelve stamps lie on the cells of reels 2, 3 and 4; stamp i on cell i + 4.
inline constexpr int kStamps = 12;
inline constexpr int kFirstStampCell = 4;
constexpr bool IsStampCell(int cell) {
    return cell >= kFirstStampCell && cell < kFirstStampCell + kStamps;
}
// The counter fills at 10 in the normal game and at 5 in the free game.
inline constexpr int kNormalStampCycle = 10;
inline constexpr int kFreeStampCycle = 5;

// Lines 1 to stake.lines, each paying bet unit x odds. Leading lips stand in for the first other symbol; a run of
// lips alone pays the lips' row (the room's table has one, the own one not); an empty cell ends a line.
std::vector<Win> DarlingLines(const Board& board, const Stake& stake, const PayTable& pays);

// With a full counter, a winning line whose run has lips on stamped cells is multiplied by those stamps' values:
// the part of the win that this adds. `stamps` holds the twelve values; a short list adds nothing for the rest.
double StampedWin(const std::vector<Win>& wins, const Board& board, const std::vector<int>& stamps);

// The car cells, in cell order, wherever they lie.
Cells CarCells(const Board& board);
// 10, 15 or 20 for 3, 4 or 5 cars; 0 otherwise.
int FreeSpinsFor(int cars);
// The stamped cells that hold lips.
Cells StampedLips(const Board& board);

// What a board pays: lines, with the stamps' part in extra when `stampsCount` is set.
Outcome Evaluate(const Board& board, const Stake& stake, const PayTable& pays, const std::vector<int>& stamps,
                 bool stampsCount);

}  // namespace gh::retro_darling
