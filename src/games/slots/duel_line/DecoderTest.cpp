/*
 * Runs DecodeRound on rounds made by hand and compares what it leaves in the shared Round() and
 * MainUser() with what went in. SetUp plants values in the shared round first, and TearDown drops
 * the shared state, so that no test starts from another's round. Within the free-game test the
 * decodes build on one another, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "base/Shared.h"
#include "games/slots/duel_line/DuelLineGame.h"

namespace gh::duel_line {
namespace {

class DuelLineDecoder : public testing::Test {
protected:
    void SetUp() override {
        // Non-zero leftovers show whether a decode writes a field or leaves it: the 40 has to turn
        // into 60 in the free-game test.
        Round().FreeGameTotalWin = 40;
        Round().FeatureWin = 4;
        Round().IndepGameMode = 1;
    }
    void TearDown() override { DropSharedState(); }

    static void Decode(GameInfo info) {
        GameData round;
        round.userData = UserData{.Balnce = 12.5};
        round.gameInfo = std::move(info);
        DecodeRound(round);
    }
};

// The cells come in MagnificationForm and the duels in SlotIcon.
TEST_F(DuelLineDecoder, TakesTheCellsAndTheDuelsFromTheirOwnLists) {
    std::vector<int> cells(25);
    // Cell i holds i + 1, so the first and last values show that the order is kept.
    std::iota(cells.begin(), cells.end(), 1);
    Decode({.MagnificationForm = cells,
            .EnemyFightMove = std::vector{2, 3, 4, 5, 8},
            .PlayerFightMove = std::vector{3, 2, 5, 4, 10},
            .Bonus = 7,
            .SlotIcon = std::vector{0, 2, 0, 0, 10},
            .JpGrand = 500,
            .JpMajor = 50,
            .JpMinor = 20});
    ASSERT_EQ(Round().SlotInfo.size(), 25u);
    EXPECT_EQ(Round().SlotInfo.at(0), 1);
    EXPECT_EQ(Round().SlotInfo.at(24), 25);
    // Reel 1 has 3 against 2 with 2 as the winner, reel 4 has 8 against 10 with 10; the zeros are
    // reels without a winner.
    EXPECT_EQ(Round().LeftWild_X, (std::vector{0, 2, 0, 0, 10}));
    EXPECT_EQ(Round().EnemyFightMove, (std::vector{2, 3, 4, 5, 8}));
    EXPECT_EQ(Round().PlayerFightMove, (std::vector{3, 2, 5, 4, 10}));
    EXPECT_EQ(std::vector({Round().JpGamePoint, Round().JPGameMajorShow, Round().JPGameMinorShow, Round().Bonus}),
              std::vector({500.0, 50.0, 20.0, 7.0}));
    EXPECT_EQ(MainUser().CurCredit(), 12.5);
}

TEST_F(DuelLineDecoder, FreeGamesTakeTheFullFormWithTheBetCheckAndTheBoughtMode) {
    Decode({.LeftRollActor = 10,
            .FreeGameAction = 1,
            .FreeGameTotalRound = 20,
            .FreeGameRound = 4,
            .FreeGameMultiplier = 2,
            .FreeGameTotalWin = 60,
            .FreeGameFeatureWin = 6,
            .FreeGameMode = 1});
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_TRUE(Round().IgnoreBetCheck);
    EXPECT_EQ(std::vector({Round().FreeGameRoundTotal, Round().FreeGameRound, Round().FreeGameRoundAdd,
                           Round().FreeGameMultiplier, Round().IndepGameMode}),
              std::vector({20, 4, 10, 2, 1}));
    EXPECT_EQ(Round().FreeGameTotalWin, 60);

    // The last spin, whatever the series' length, needs the bet check again.
    Decode({.FreeGameAction = 1, .FreeGameTotalRound = 20, .FreeGameRound = 20, .FreeGameTotalWin = 80});
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_FALSE(Round().IgnoreBetCheck);
    // No mode came with this round, so the 1 from before must be cleared rather than kept.
    EXPECT_EQ(Round().IndepGameMode, 0);

    // Out of it the counts end and the wins stay.
    Decode({.FreeGameAction = 2, .FreeGameTotalRound = 20, .FreeGameRound = 20});
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameRoundTotal + Round().FreeGameRound + Round().FreeGameRoundAdd, 0);
    // The 80 comes from the decode before, as this round carries no total.
    EXPECT_EQ(Round().FreeGameTotalWin, 80);
}

}  // namespace
}  // namespace gh::duel_line
