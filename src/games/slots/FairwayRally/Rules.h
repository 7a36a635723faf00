// FairwayRally's symbols and pays: five reels of three, five lines read from the left and the same five from the
// right. Animals pay nothing on a line; three reels of one animal from either end open the club-pick small game.
#pragma once

#include <array>
#include <map>

#include "slot/kit/rules/Lines.h"

namespace gh::fairway {

enum Fairway_slotName { none = 0, 白球, 橙球, 球車, 球袋, 風旗, 啤酒, 球鞋, 雙球, 地鼠, 鯰魚, 鴨子 };
// white ball, orange ball, golf cart, golf bag, flag, beer, shoe, double ball (stands for either ball); gopher,
// catfish, duck: the animals

inline constexpr int kLinePairs = 5;
inline constexpr int kReels = 5;

const Grid& FiveByThree();
// L1 to L5 as lines 1 to 5, then R1 to R5 as lines 6 to 10.
const LineTable& FairwayLines();

// In bet units; key = symbol x 10 + count. 0 for no pay.
double AwardRate(int key);
bool IsAnimal(int symbol);

// The reels of the animal's longest run from either end; the left one on a tie.
struct AnimalRun {
    int animal = none;
    int reels = 0;
    std::array<bool, kReels> onReel{};
};
// The animals whose run reaches three reels.
std::vector<AnimalRun> AnimalRuns(const Board& board);

// The pays that the room has from the server, key -> odds. Once they hold this many they price the lines in place of
// the built-in ones; a key they lack keeps its built-in pay.
using SentPays = std::map<int, int>;
inline constexpr std::size_t kSentPaysInUse = 81;

// The played line pairs, clamped to 1 to 5: L, then R unless L ran all five reels.
Outcome CalAllBingoLines(const Board& board, const Stake& stake, const SentPays& sent = {});

}  // namespace gh::fairway
