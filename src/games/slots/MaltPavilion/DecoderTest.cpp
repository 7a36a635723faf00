// MaltPavilion's decoder, which hands the mugs to the boards only while the game itself says a free game is on.
#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "games/slots/MaltPavilion/Store.h"
#include "rooms/GameDescriptor.h"
#include "tests/support/RoomDecode.h"

namespace gh {
GameDescriptor DescribeMaltPavilion();

namespace malt_pavilion {
namespace {

// The help has its four pages: the pays, the wilds and the mugs, the free game and the lines.
TEST(MaltPavilionHelp, HasFourPages) {
    EXPECT_EQ(DescribeMaltPavilion().help.size(), 4u);
}

class MaltPavilionDecoder : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    static void Decode(GameInfo info) { DecodeRound(GameKind::MaltPavilion, std::move(info)); }
    static void Decode(const GameData& round) { DecodeRound(GameKind::MaltPavilion, round); }
};

TEST_F(MaltPavilionDecoder, TheGamesOwnFreeGameChoosesTheMugsAndKeepsTheUnlockedBoards) {
    Round().FreeGameAction = true;
    Decode({.OpenPrizeType = true,
            .LeftRollActor = 3,
            .SlotIcon = std::vector{1, 2},
            .LeftWild_X = std::vector{1, 2, 0, 3, 1}});
    const MaltStore& malt = Malt();
    ASSERT_EQ(malt.free.now.size(), 2u) << "an odd last value is left out";
    EXPECT_EQ(malt.free.now[0].Kind(), 6);
    EXPECT_EQ(malt.free.now[1].Kind(), 3);
    EXPECT_TRUE(malt.ProstReset);
    EXPECT_EQ(malt.freeGameInfo.GroupUnlock, 3);
    EXPECT_EQ(malt.freeGameInfo.TotalRound, 0) << "the round record is no free round";
    EXPECT_EQ(Round().FreeGameRoundTotal, 0);
    EXPECT_EQ(Round().SlotInfo.size(), 2u);
}

// The record keeps the unlocked boards as the server counts them, beyond 1 to 4 too; the boards played stay within
// the four there are.
TEST_F(MaltPavilionDecoder, AFreeRoundCountsAndKeepsTheServersUnlockedBoards) {
    Round().FreeGameAction = false;
    Decode({.LeftRollActor = 7,
            .RightRollActor = 5,
            .FreeGameAction = 1,
            .FreeGameTotalRound = 8,
            .FreeGameRound = 2,
            .LeftWild_X = std::vector{0, 1}});
    const MaltStore& malt = Malt();
    EXPECT_EQ(malt.base.now.at(0).level, 1);
    EXPECT_EQ(malt.freeGameInfo.GroupUnlock, 7);
    EXPECT_EQ(UnlockedBoards(malt.freeGameInfo.GroupUnlock), 4);
    EXPECT_EQ(malt.freeGameInfo.BarrelGoldCnt, 5);
    EXPECT_EQ(Round().FreeGameRoundTotal, 8);
    EXPECT_EQ(Round().FreeGameRound, 2);
    EXPECT_FALSE(Round().FreeGameAction) << "the game opens its free game itself";
    Decode({.LeftRollActor = 0, .FreeGameAction = 1, .LeftWild_X = kPresent});
    EXPECT_EQ(malt.freeGameInfo.GroupUnlock, 0);
    EXPECT_EQ(UnlockedBoards(malt.freeGameInfo.GroupUnlock), 1);
}

// A broadcast without its round record, or without its mugs, runs the steps before the mugs and stops there: the
// cell map, which releases the game, is not published.
TEST_F(MaltPavilionDecoder, ABroadcastWithoutItsRoundRecordOrItsMugsStopsAtTheMugs) {
    for (const bool record : {false, true}) {
        SCOPED_TRACE(record ? "without mugs" : "without a round record");
        Malt().freeGameInfo.GroupUnlock = 3;
        Malt().base.now = {{.mode = 0, .level = 2}};
        Round().FreeGameRound = 2;
        GameData round;
        round.userData.Make().Balnce = record ? 7 : 12.5;
        if (record) round.gameInfo.Make().SlotIcon = std::vector(15, 1);
        EXPECT_THROW(Decode(round), std::exception);
        EXPECT_EQ(MainUser().CurCredit(), record ? 7 : 12.5);
        EXPECT_EQ(Malt().freeGameInfo.GroupUnlock, 0);
        EXPECT_EQ(Round().FreeGameRound, 0);
        EXPECT_EQ(Malt().base.now.size(), 1u) << "the mugs stand";
        EXPECT_TRUE(Round().SlotInfo.empty());
    }
}

}  // namespace
}  // namespace malt_pavilion
}  // namespace gh
