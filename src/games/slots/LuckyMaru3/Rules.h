// The game's own pay table. The rules are the family's.
#pragma once

#include "slot/kit/rules/PayTable.h"

namespace gh::lucky_maru3 {

// Times the total bet, per way, for three to six reels.
inline const PayTable Magnification{
    {1, 3, {0.2, 0.5, 0.7, 1}},    // 10
    {2, 3, {0.2, 0.5, 0.7, 1}},    // J
    {3, 3, {0.2, 0.5, 0.7, 1}},    // Q
    {4, 3, {1, 1.5, 2, 2.5}},      // K
    {5, 3, {1, 1.5, 2, 2.5}},      // A
    {6, 3, {1.5, 2.5, 3, 3.75}},   // seaweed sushi
    {7, 3, {1.5, 2.5, 3, 3.75}},   // fish sushi
    {8, 3, {2, 3.7, 5, 7.5}},      // fan
    {9, 3, {2.5, 6.2, 7.5, 10}},   // lantern
    {10, 3, {5, 7.5, 10, 12.5}},   // drum
    {11, 3, {7.5, 10, 12.5, 20}},  // lucky cat
};

}  // namespace gh::lucky_maru3
