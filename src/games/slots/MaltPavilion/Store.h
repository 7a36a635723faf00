// What MaltPavilion's decoder keeps of a round beside the shared stores: the mugs of the base reels and of the free
// game's boards, each with the round before, and the free game's record.
#pragma once

#include "games/slots/MaltPavilion/RulesMugs.h"

namespace gh::malt_pavilion {

struct MugList {
    std::vector<Mug> now;
    std::vector<Mug> before;

    void Set(std::vector<Mug> mugs) {
        before = std::move(now);
        now = std::move(mugs);
    }
    Mug At(int index) const { return index < std::ssize(now) ? now[index] : Mug{}; }
    Mug Before(int index) const { return index < std::ssize(before) ? before[index] : Mug{}; }
};

struct FreeGameInfo {
    int GroupUnlock = 0;  // boards unlocked, as the server sent it: 1 to 4 in play
    int TotalRound = 0;
    int Round = 0;
    int BarrelGoldCnt = 0;  // golden scatters so far
};

struct MaltStore {
    MugList base;
    MugList free;             // board b, reel r: mug b x 5 + r
    bool ProstReset = false;  // the base reels' Wild Prost ends at the round's start
    FreeGameInfo freeGameInfo;
};

MaltStore& Malt();

// The boards played for the server's count of unlocked boards: at least the first, and no more than there are.
int UnlockedBoards(int count);

}  // namespace gh::malt_pavilion
