// DuchessBloom's records window as its players open it: the detail writes nothing of its record over its pages, the
// list's row gives its number and time.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

using DuchessBloomRecords = HistoryWindowTest;

TEST_F(DuchessBloomRecords, TheDetailNamesNoRecord) {
    SignIn();
    Enter("DuchessBloom");
    Records(GameKind::DuchessBloom, 1).front().Result = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6!1,1,1,1,1,1,1,1,1,1,1,1,1,1,1!;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

}  // namespace
}  // namespace gh
