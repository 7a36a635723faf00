#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "tests/support/RoomDecode.h"

namespace gh::strongroom {
namespace {

GameInfo BonusRound(WireList<int> awards, WireList<double> wins) {
    return {.PlayerFightMove = std::move(awards),
            .SlotIcon = std::vector<int>(20, 1),
            .WildMultiplier = std::vector{7},
            .FreeGameAction = 2,
            .LeftWild_X = std::vector{0},
            .RightWild_X = std::vector{3, 5},
            .ExtData2 = std::move(wins),
            .IndepGameRestRound = 4};
}

// A bonus round keeps its boards, awards and wins for the game; a board that begins with 0 needs neither award nor
// win, and a played board without them ends the decoding before the board is published.
TEST(StrongroomRoom, ABonusRoundNeedsTheAwardAndWinOfEveryPlayedBoard) {
    DecodeRound(GameKind::Strongroom, BonusRound(std::vector{1, 2, 3}, std::vector{0.0, 4.5, 6.0}));
    EXPECT_TRUE(Round().SlotSmallGameAction);
    EXPECT_TRUE(Round().IgnoreBetCheck);
    EXPECT_EQ(Round().JPGameInfo, (std::vector{0.0, 4.5, 6.0}));
    EXPECT_EQ(Round().SlotInfo.size(), 20u);

    struct Case {
        const char* what;
        WireList<int> awards;
        WireList<double> wins;
    };
    const Case kShort[] = {{"two awards for three boards", std::vector{1, 2}, std::vector{0.0, 4.5, 6.0}},
                           {"two wins for three boards", std::vector{1, 2, 3}, std::vector{0.0, 4.5}},
                           {"no wins", std::vector{1, 2, 3}, {}}};
    for (const Case& round : kShort) {
        Round().SlotInfo.clear();
        EXPECT_THROW(DecodeRound(GameKind::Strongroom, BonusRound(round.awards, round.wins)), std::exception)
            << round.what;
        EXPECT_TRUE(Round().SlotInfo.empty()) << round.what;
    }

    GameInfo unplayedLast = BonusRound(std::vector{1, 2}, std::vector{0.0, 4.5});
    unplayedLast.WildMultiplier = std::vector{0};
    DecodeRound(GameKind::Strongroom, unplayedLast);
    EXPECT_EQ(Round().SlotInfo.size(), 20u);
    DropSharedState();
}

}  // namespace
}  // namespace gh::strongroom
