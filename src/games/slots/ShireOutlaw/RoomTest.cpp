#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "tests/support/RoomDecode.h"

namespace gh::shire_outlaw {
namespace {

// The first board comes keyed by cell, and the lamps in Prize; a round without the first board is not published.
TEST(ShireOutlawRoom, TheFirstBoardIsKeyedByCellAndARoundWithoutItIsRefused) {
    GameInfo round{
        .MagnificationForm = std::vector{4, 6}, .Prize = 9, .SlotIcon = std::vector<int>(25, 1), .GameMode = 3};
    DecodeRound(GameKind::ShireOutlaw, round);
    EXPECT_EQ(Round().SlotInfo_Frist, (CellMap{{0, 4}, {1, 6}}));
    EXPECT_EQ(Round().Prize, 3);
    EXPECT_EQ(Round().SlotInfo.size(), 25u);

    Round().SlotInfo.clear();
    round.MagnificationForm.reset();
    EXPECT_THROW(DecodeRound(GameKind::ShireOutlaw, round), std::exception);
    EXPECT_TRUE(Round().SlotInfo.empty());
    DropSharedState();
}

}  // namespace
}  // namespace gh::shire_outlaw
