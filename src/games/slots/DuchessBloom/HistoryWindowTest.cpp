// DuchessBloom's records window as its players open it. It is CorsairHoard's: the round in play is held back on every
// page, a busy reply is told again once the query's time is out, and a query out as the window closes keeps it busy.
// The rows stand 125 apart, and a record held back takes 70 off the list. The detail writes nothing of its record over
// its pages: the list's row gives its number and time.
#include "tests/support/HistoryWindowTest.h"
#include "engine/widgets/ScrollView.h"

namespace gh {
namespace {

using DuchessBloomRecords = HistoryWindowTest;

TEST_F(DuchessBloomRecords, TheRoundInPlayIsHeldBackAndTheDetailNamesNoRecord) {
    SignIn();
    Enter("DuchessBloom");
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::DuchessBloom);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Get<ScrollView>().content->size.y, 9 * 125 + 55)
        << "rows 125 apart, and 70 off the held-back record's";
    Records(GameKind::DuchessBloom, 1).front().Result = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6!1,1,1,1,1,1,1,1,1,1,1,1,1,1,1!;";
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

TEST_F(DuchessBloomRecords, ABusyServerIsWaitedOutBeforeAndAfterClosing) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("DuchessBloom");
    Tap(Vec2{0, 0});
    Tap("HistoryCloseButton");
    ExpectABusyReplyWaitsOutTheClock(GameKind::DuchessBloom);
}

// The list's marks show the end it is scrolled to, and only after a former list that held records.
TEST_F(DuchessBloomRecords, TheMarksWaitForAFormerList) {
    SignIn();
    Enter("DuchessBloom");
    ExpectTheMarksWaitForAFormerList(GameKind::DuchessBloom);
}

// A reply is drawn at the page size chosen as it comes, in rows 125 apart, and the pages then turn at that size.
TEST_F(DuchessBloomRecords, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    SignIn();
    Enter("DuchessBloom");
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::DuchessBloom, 125);
}

}  // namespace
}  // namespace gh
