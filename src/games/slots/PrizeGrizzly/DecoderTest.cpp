// PrizeGrizzly's decoder counts no free rounds won: a free-game round leaves the count as it was, any other clears it.
#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "tests/support/RoomDecode.h"

namespace gh::prize_grizzly {
namespace {

class PrizeGrizzlyDecoder : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    static void Decode(GameInfo info) { DecodeRound(GameKind::PrizeGrizzly, std::move(info)); }
};

TEST_F(PrizeGrizzlyDecoder, OnlyARoundOutsideTheFreeGameClearsTheRoundsWon) {
    Round().FreeGameRoundAdd = 5;
    Decode({.LeftRollActor = 3,
            .FreeGameAction = 1,
            .FreeGameTotalRound = 8,
            .FreeGameRound = 2,
            .FreeGameMultiplier = 2,
            .JpGamePoint = 12});
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRoundAdd, 5);
    EXPECT_EQ(Round().FreeGameRoundTotal, 8);
    EXPECT_EQ(Round().FreeGameRound, 2);
    EXPECT_EQ(Round().FreeGameMultiplier, 2);
    EXPECT_EQ(Round().Bonus, 12);

    // 2 is no free game either.
    Decode({.LeftRollActor = 3, .FreeGameAction = 2, .FreeGameTotalRound = 8, .FreeGameRound = 3});
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRoundAdd, 0);
    EXPECT_EQ(Round().FreeGameRoundTotal, 0);
    EXPECT_EQ(Round().FreeGameRound, 0);
    EXPECT_EQ(Round().FreeGameMultiplier, 0);
    EXPECT_EQ(Round().Bonus, 0);
}

}  // namespace
}  // namespace gh::prize_grizzly
