// The records window's detail as the player opens it: a jackpot's picture, with no words beside it, stands further
// right than a win's, and the list runs on past its rows.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "engine/Scenes.h"
#include "tests/support/BuiltKinds.h"

namespace gh::sun_wyrm {
namespace {

class SunWyrmHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::SunWyrm}).empty()) GTEST_SKIP() << "SunWyrm is not built";
        SignIn();
        Enter("SunWyrm");
    }
};

// A win's picture stands 20 to the left of a jackpot's; each jackpot leaves a row's room under the total.
TEST_F(SunWyrmHistoryWindow, AJackpotsPictureStandsTwentyRightOfAWins) {
    UserGameAccountData& record = Records(GameKind::SunWyrm, 1).front();
    record.TotalBet = 3.75;
    record.Result = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15;153_100_2_5_30;182_0_3_75,181_0_3_25;";
    record.PlayInfo = "0.15;25";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    const auto iconX = [](std::string_view line, std::string_view icon) {
        const Node* picture = Scenes::FindNode(line)->FindDescendant(icon);
        return picture == nullptr ? -1e6f : picture->position.x;
    };
    EXPECT_FLOAT_EQ(iconX("HistoryLine1", "BowlPrize1"), iconX("HistoryLine0", "Symbol15") + 20);
    EXPECT_FLOAT_EQ(iconX("HistoryLine2", "BowlPrize0"), iconX("HistoryLine0", "Symbol15") + 20);
    const Node* room = Scenes::FindNode("HistoryDetail", true)->FindDescendant("Room");
    ASSERT_NE(room, nullptr) << "the list runs on past its rows";
}

}  // namespace
}  // namespace gh::sun_wyrm
