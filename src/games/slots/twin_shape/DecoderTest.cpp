/*
 * Checks what DecodeRound writes into the shared round store for bonus, jackpot, free-game and
 * plain rounds. Each test decodes several messages in a row into the same store, so the later
 * expectations also show what one round clears or keeps from the one before.
 */
#include <gtest/gtest.h>

#include "base/Shared.h"
#include "games/slots/twin_shape/TwinShapeGame.h"
#include "slot/RoundChecks.h"

namespace gh::twin_shape {
namespace {

class TwinShapeDecoder : public testing::Test {
protected:
    // The store outlives a test, so it is dropped here to keep one test's values from the next.
    void TearDown() override { DropSharedState(); }

    static void Decode(GameInfo info, bool draws = false) {
        GameData round;
        round.userData = UserData{};
        // Fills all fifteen cells with symbol 1, replacing any cells the caller gave.
        info.SlotIcon = std::vector<int>(15, 1);
        round.gameInfo = std::move(info);
        DecodeRound(round, draws);
    }
};

// The free game's own flag is the game's to set: the decoder leaves it as the free game left it.
TEST_F(TwinShapeDecoder, ABonusOrJackpotOnAFreeSpinKeepsTheCountsSoTheFreeGameEndsWhenTheServerSays) {
    Round().FreeGameAction = true;
    Decode({.LeftRollActor = 30, .FreeGameAction = 2, .FreeGameTotalRound = 8, .FreeGameRound = 3});
    EXPECT_EQ(Round().SubGameInfo, static_cast<int>(Award::Bonus));
    EXPECT_EQ(Round().LeftRollActor, 30);
    EXPECT_EQ(std::pair(Round().FreeGameRoundTotal, Round().FreeGameRound), std::pair(8, 3));
    EXPECT_FALSE(FreeGameEnd());

    // Now 8 of 8 spins are played, so the free game ends although this round is a jackpot.
    Decode({.LeftRollActor = 200, .FreeGameAction = 3, .FreeGameTotalRound = 8, .FreeGameRound = 8});
    EXPECT_EQ(Round().SubGameInfo, static_cast<int>(Award::Jackpot));
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_TRUE(FreeGameEnd());
    EXPECT_EQ(Round().SlotInfo.size(), 15u);
}

TEST_F(TwinShapeDecoder, APlainRoundClearsTheFeatureAndOnlyTheDrawingGameKeepsItsDraws) {
    Decode({.LeftRollActor = 12, .PlayerFightMove = std::vector{10, 2, 0}, .FreeGameAction = 2}, true);
    EXPECT_EQ(Round().PlayerFightMove, (std::vector<int>{10, 2, 0}));
    EXPECT_EQ(std::pair(Round().FreeGameRoundTotal, Round().FreeGameRound), std::pair(0, 0));

    // Emptied by hand, because DecodeRound leaves old draws in place when the game does not draw;
    // otherwise the first decode's 10, 2, 0 would still be here.
    Round().PlayerFightMove.clear();
    Decode({.LeftRollActor = 12, .PlayerFightMove = std::vector{10, 2, 0}, .FreeGameAction = 2}, false);
    EXPECT_TRUE(Round().PlayerFightMove.empty());

    // A free-game round takes the counts but not the multiplier: the 8 sent as LeftRollActor reads
    // back as 0.
    Decode({.LeftRollActor = 8, .FreeGameAction = 1, .FreeGameTotalRound = 8, .FreeGameRound = 0});
    EXPECT_EQ(std::tuple(Round().SubGameInfo, Round().LeftRollActor, Round().FreeGameRoundTotal), std::tuple(0, 0, 8));
    // With no feature and no free game, the total of 8 from the decode before is cleared and the 5
    // is ignored.
    Decode({.LeftRollActor = 5});
    EXPECT_EQ(std::tuple(Round().SubGameInfo, Round().LeftRollActor, Round().FreeGameRoundTotal), std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace gh::twin_shape
