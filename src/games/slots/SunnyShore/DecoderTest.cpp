#include <gtest/gtest.h>

#include "base/Shared.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeSunnyShore();

namespace sunny_shore {
namespace {

class SunnyShoreDecoder : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    static void Decode(GameInfo info) {
        GameData round;
        round.userData = UserData{.Balnce = 80, .WinCredit = 5};
        info.SlotIcon = std::vector<int>(20, 1);
        round.gameInfo = std::move(info);
        DescribeSunnyShore().room.decode(round);
    }
};

// A free round stores its counts, whether rounds remain and whether it was bought, but never the series' wins, which
// come with a seat alone; the round after the series clears all but those wins.
TEST_F(SunnyShoreDecoder, AFreeRoundKeepsTheSeriesWinsAsTheSeatGaveThem) {
    Round().FreeGameTotalWin = 12;
    Round().FeatureWin = 3;
    Decode({.LeftRollActor = 10,
            .FreeGameAction = 1,
            .FreeGameTotalRound = 10,
            .FreeGameRound = 4,
            .FreeGameMultiplier = 2,
            .FreeGameTotalWin = 99,
            .FreeGameFeatureWin = 9,
            .FreeGameMode = 1});
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRoundTotal, 10);
    EXPECT_EQ(Round().FreeGameRound, 4);
    EXPECT_EQ(Round().FreeGameMultiplier, 2);
    EXPECT_EQ(Round().FreeGameRoundAdd, 10);
    EXPECT_TRUE(Round().IgnoreBetCheck);
    EXPECT_EQ(Round().IndepGameMode, 1);
    EXPECT_EQ(Round().FreeGameTotalWin, 12);
    EXPECT_EQ(Round().FeatureWin, 3);
    EXPECT_EQ(Round().SlotInfo.size(), 20u);

    Decode({.FreeGameAction = 1, .FreeGameTotalRound = 10, .FreeGameRound = 10, .FreeGameMode = 2});
    EXPECT_FALSE(Round().IgnoreBetCheck) << "on the last free round";
    EXPECT_EQ(Round().IndepGameMode, 0) << "only mode 1 is bought";

    Decode({.FreeGameAction = 2, .FreeGameTotalRound = 10, .FreeGameRound = 10, .FreeGameMultiplier = 2});
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRoundTotal, 0);
    EXPECT_EQ(Round().FreeGameMultiplier, 0);
    EXPECT_EQ(Round().FreeGameRoundAdd, 0);
    EXPECT_EQ(Round().FreeGameTotalWin, 12);
    EXPECT_EQ(Round().FeatureWin, 3);
}

}  // namespace
}  // namespace sunny_shore
}  // namespace gh
