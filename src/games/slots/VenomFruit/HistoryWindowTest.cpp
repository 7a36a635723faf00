// VenomFruit's records window: the search stays busy through closing while a query is out, and the detail's title
// stands over both boards and turns with the arrows.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class VenomFruitHistoryWindow : public HistoryWindowTest {};

TEST_F(VenomFruitHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("VenomFruit");
}

TEST_F(VenomFruitHistoryWindow, TheTitleStaysOverTheBoardsAndTurnsAsTheArrowIsTapped) {
    SignIn();
    Enter("VenomFruit");
    constexpr std::string_view kCells = "1,2,3,4,5,6,7,1,2,3,4,5,6,7,1";
    Records(GameKind::VenomFruit, 1).front().Result = fmt::format("{};2_0_5_5;3_10;;{};;", kCells, kCells);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    const Vec2 at = WaitFor("HistoryStepTitle").WorldPosition().XY();
    EXPECT_EQ(TextOf("HistoryStepTitle"), "(3-10)");
    Tap("HistoryNextStep");
    Wait(0.05);
    EXPECT_EQ(TextOf("HistoryStepTitle"), "(3-10)R-Respin") << "at once, while the boards glide";
    EXPECT_EQ(Sight::Find("HistoryStepTitle")->WorldPosition().XY(), at);
    Tap("HistoryPreviousStep");
    Wait(1);
    EXPECT_EQ(TextOf("HistoryStepTitle"), "(3-10)");
}

}  // namespace
}  // namespace gh
