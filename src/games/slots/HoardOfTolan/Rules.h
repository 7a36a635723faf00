// The game's own pay table. The rules are the family's.
#pragma once

#include "games/slots/TopReelCascade/Rules.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::hoard_of_tolan {

// A cell that continues the one before it does so in whatever step or reel that lies, and is read at most four long.
inline constexpr top_reel_cascade::Runs kRuns = top_reel_cascade::Runs::AsSentReadAsFour;

// Times the total bet, per way, for three to six reels.
inline const PayTable Magnification{
    {1, 3, {1, 2, 3, 4}},      // 10
    {2, 3, {1, 2, 3, 4}},      // J
    {3, 3, {1, 2, 3, 4}},      // Q
    {4, 3, {4, 6, 8, 10}},     // K
    {5, 3, {4, 6, 8, 10}},     // A
    {6, 3, {30, 40, 50, 80}},  // feathered serpent
    {7, 3, {20, 25, 30, 50}},  // maize god
    {8, 3, {8, 15, 20, 30}},   // bearer
    {9, 3, {10, 25, 30, 40}},  // warrior
    {10, 3, {6, 10, 12, 15}},  // priest
    {11, 3, {6, 10, 12, 15}},  // chieftain
};

}  // namespace gh::hoard_of_tolan
