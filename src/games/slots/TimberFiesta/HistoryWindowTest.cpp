// TimberFiesta's records window as its players open it: the detail shows the board and its wins, and the list's row
// gives the record's number and time.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

using TimberFiestaRecords = HistoryWindowTest;

TEST_F(TimberFiestaRecords, TheDetailNamesNoRecord) {
    if (BuiltKindsAmong({GameKind::TimberFiesta}).empty()) GTEST_SKIP() << "TimberFiesta is not built";
    SignIn();
    Enter("TimberFiesta");
    Records(GameKind::TimberFiesta, 1).front().Result = "1,1,1,2,3,4,5,6,7,8,9,10,1,2,3;2_0_5_0.25_0;;;;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_TRUE(Scenes::FindNode("HistoryDetail", true)->ActiveInHierarchy());
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

}  // namespace
}  // namespace gh
