#include <gtest/gtest.h>

#include <numeric>

#include "base/Shared.h"
#include "core/Stores.h"
#include "games/slots/Wendimere/Bonus.h"

namespace gh::wendimere {
namespace {

class WendimereDecoder : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    static void Decode(GameInfo info) {
        GameData round;
        round.userData = UserData{.Balnce = 80, .WinCredit = 5};
        if (info.SlotIcon.empty()) {
            info.SlotIcon = std::vector<int>(15, 7);
        }
        round.gameInfo = std::move(info);
        DecodeRound(round);
    }
    static std::vector<double> Values(int count) {
        std::vector<double> values(count);
        std::iota(values.begin(), values.end(), 1.0);
        return values;
    }
};

// The heart game's 21 values: three stages of seven, the last one cut to whole numbers where the records keep them.
TEST_F(WendimereDecoder, AHeartRoundKeepsItsStagesInTheRoundStore) {
    std::vector<double> values = Values(21);
    values[15] = 7.9;
    values[16] = 2.5;
    Decode({.FreeGameMode = -2, .ExtData2 = values});
    EXPECT_EQ(Round().FreeType, -2);
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().SlotInfo.size(), 15u);
    const auto stages = HeartStages(Round().JPGameInfo);
    EXPECT_EQ(stages[0].HeartCount, 1);
    EXPECT_EQ(stages[0].offer.FreeGameTimes, 7);
    EXPECT_EQ(stages[1].HeartCount, 8);
    EXPECT_EQ(stages[1].offer.WheelGameMaxTB, 11);
    EXPECT_EQ(stages[2].HeartCount, 15);
    EXPECT_EQ(stages[2].offer.WheelGameTimes, 7);
    EXPECT_EQ(stages[2].offer.WheelGameMinTB, 2.5);
    EXPECT_EQ(stages[2].offer.FreeGameTimes, 21);
}

// Only the last stage's counts and quick prize are cut to whole numbers; the stages before keep them as sent.
TEST_F(WendimereDecoder, OnlyTheLastHeartStageIsCutToWholeNumbers) {
    std::vector<double> values = Values(21);
    for (const int value : {1, 4, 5, 6, 8, 11, 12, 13, 15, 18, 19, 20}) values[value] += 0.5;
    const auto stages = HeartStages(values);
    for (int stage = 0; stage < 2; ++stage) {
        const BonusOffer& offer = stages[stage].offer;
        const double first = 7.0 * stage + 1;
        EXPECT_EQ(offer.WheelGameTimes, first + 1.5);
        EXPECT_EQ(offer.QuickGameMin, first + 4.5);
        EXPECT_EQ(offer.QuickGameMax, first + 5.5);
        EXPECT_EQ(offer.FreeGameTimes, first + 6.5);
    }
    const BonusOffer& last = stages[2].offer;
    EXPECT_EQ(last.WheelGameTimes, 16);
    EXPECT_EQ(last.QuickGameMin, 19);
    EXPECT_EQ(last.QuickGameMax, 20);
    EXPECT_EQ(last.FreeGameTimes, 21);
}

// A scatter round's menu changes the quick prize and the free spins and leaves the wheel's offer.
TEST_F(WendimereDecoder, AMenuRoundOffersItsOwnQuickPrizeAndFreeSpins) {
    Decode({.FreeGameMode = -1, .ExtData2 = std::vector{0.0, 0.0, 3.7, 30.0, 8.0}});
    const BonusOffer offer = MenuOffer(Round().JPGameInfo, {.WheelGameTimes = 4, .WheelGameMaxTB = 50});
    EXPECT_EQ(offer.QuickGameMin, 3);
    EXPECT_EQ(offer.QuickGameMax, 30);
    EXPECT_EQ(offer.FreeGameTimes, 8);
    EXPECT_EQ(offer.WheelGameTimes, 4);
    EXPECT_EQ(offer.WheelGameMaxTB, 50);
}

TEST_F(WendimereDecoder, FeatureRoundsFillTheFreeGameFields) {
    Decode({.Prize = 3,
            .FreeGameTotalRound = 5,
            .FreeGameRound = 2,
            .FreeGameMultiplier = 4,
            .FreeGameTotalWin = 90,
            .FreeGameFeatureWin = 10,
            .FreeGameMode = 1});
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_EQ(Round().Prize, 3);
    EXPECT_EQ(Round().FreeGameRound, 2);
    EXPECT_EQ(Round().FreeGameMultiplier, 4);

    Decode({.Bonus = 480, .FreeGameFeatureWin = 12, .FreeGameMode = 2});
    EXPECT_EQ(Round().FreeGameTotalWin, 480);
    EXPECT_EQ(Round().FeatureWin, 12);

    Decode({.FreeGameTotalRound = 8, .FreeGameRound = 8, .FreeGameMode = 3});
    Decode({.FreeGameMode = 5});  // any other mode is an ordinary round
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRound, 0);
    EXPECT_EQ(Round().FreeGameRoundTotal, 8);
}

// A bonus round short of its values is refused before its board, with the stores made before the mode kept; an empty
// board is published as it came, and the game waits on for its cells.
TEST_F(WendimereDecoder, BroadcastsThatCannotBePlayedReleaseNothing) {
    Decode({.FreeGameMode = 0});
    Round().SlotInfo.clear();
    EXPECT_THROW(Decode({.FreeGameMode = -2, .ExtData2 = Values(20)}), std::invalid_argument);  // a heart round: 21
    EXPECT_TRUE(Round().SlotInfo.empty());
    EXPECT_THROW(Decode({.FreeGameMode = -1, .ExtData2 = Values(4)}), std::invalid_argument);
    EXPECT_TRUE(Round().SlotInfo.empty());

    Decode({.FreeGameMode = 0});
    GameData emptyBoard;
    emptyBoard.userData = UserData{};
    emptyBoard.gameInfo = GameInfo{.SlotIcon = kPresent};
    EXPECT_NO_THROW(DecodeRound(emptyBoard));
    EXPECT_TRUE(Round().SlotInfo.empty());
}

}  // namespace
}  // namespace gh::wendimere
