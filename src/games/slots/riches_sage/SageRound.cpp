/*
 * Turns a decoded broadcast into the state that riches_sage code reads through Broadcast(), a
 * single static record. DecodeRound fills that record and the shared Round() together, cutting the
 * flat integer lists into splits and bags on the way. It needs a round whose gameInfo is set,
 * since it dereferences it unchecked.
 */
#include "games/slots/riches_sage/SageRound.h"

#include "rooms/DecoderSteps.h"

namespace gh::riches_sage {

SageRound& Broadcast() {
    static SageRound round;
    return round;
}

std::vector<PurpleSplit> SplitsOf(const std::vector<int>& values) {
    constexpr int kGroup = 4;
    std::vector<PurpleSplit> splits;
    // Adding to the index keeps the unsigned size from wrapping on a short list: 11 values give
    // groups at 0 and 4, and 8 + 4 > 11 ends the loop.
    for (std::size_t at = 0; at + kGroup <= values.size(); at += kGroup) {
        splits.push_back({.type = static_cast<PurpleFaChangeType>(values[at]),
                          .Fa_1 = values[at + 1],
                          .Fa_2 = values[at + 2],
                          .cell = values[at + 3]});
    }
    return splits;
}

Bags LuckyBagsOf(const std::vector<int>& values) {
    constexpr int kGroup = 3;
    std::vector<LuckyBag> bags;
    for (std::size_t at = 0; at + kGroup <= values.size(); at += kGroup) {
        bags.push_back({.cell = values[at + 2], .item = values[at], .value = values[at + 1]});
    }
    // Bags without an item are still in the list here; BagsOf leaves them out and totals the rest.
    return BagsOf(std::move(bags));
}

void DecodeRound(const GameData& round, bool luckyBags) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    SageRound& sage = Broadcast();
    sage.purpleFaChangeInformation = SplitsOf(info.LeftWild_X);
    // Without the flag the bags are left untouched, not cleared.
    if (luckyBags) {
        sage.luckyBags = LuckyBagsOf(info.RightWild_X);
    }
    if (decode::FreeGame(round, {.roundsAdded = true})) {
        sage.BatChangePosition = info.PlayerFightMove;
    } else {
        sage.BatChangePosition.clear();
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    // The reels land on this board, so a round without it is not played.
    Round().SlotInfo_Frist = decode::ToCells(decode::Sent(info.WildMultiplier, "first board (WildMultiplier)"));
    decode::Cells(round);
}

}  // namespace gh::riches_sage
