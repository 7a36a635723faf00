// RoadRush's records window as a seated player opens it from the game's menu.
#include "tests/support/HistoryWindowTest.h"

namespace gh::road_rush {
namespace {

class RoadRushRecordsWindow : public HistoryWindowTest {};

// Opening or closing the window puts dates picked under today's period back to today, as it does the period and the
// page size; the reset button beside the search still leaves such dates as they were picked.
TEST_F(RoadRushRecordsWindow, OpeningPutsPickedDatesBackToToday) {
    SignIn();
    Enter("RoadRush");
    ExpectOpeningPutsPickedDatesBackToToday();
}

// The period and the page size the player chose go back to their first choices as the window opens again.
TEST_F(RoadRushRecordsWindow, OpeningPutsThePeriodAndThePageSizeBack) {
    SignIn();
    Enter("RoadRush");
    OpenTheRecords();
    PickFiltersAndOpenAgain();
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(AskedStart(), Time::Date().Format("yyyy/MM/dd"));
}

}  // namespace
}  // namespace gh::road_rush
