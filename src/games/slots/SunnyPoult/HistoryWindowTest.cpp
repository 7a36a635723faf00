// AmberHen's records window in SunnyPoult's game scene.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class AmberHenRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunnyPoult");
    }
};

TEST_F(AmberHenRecords, TheMarkOverTheTopNeedsMoreThanThreeRows) {
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::SunnyPoult);
}

// The marks over and under the list wait for a search after one that found records.
TEST_F(AmberHenRecords, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::SunnyPoult);
}

TEST_F(AmberHenRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::SunnyPoult);
}

TEST_F(AmberHenRecords, AWinIsWrittenAsTheOtherAmounts) {
    ExpectAWinIsWrittenAsTheOtherAmounts(GameKind::SunnyPoult);
}

// Signed in and seated by the test itself.
class AmberHenRecordsFromTheStart : public HistoryWindowTest {};

// Closed while a query is out, the window frees the search; opened again, the query's clock runs on, and the busy tip
// comes once its five seconds are out.
TEST_F(AmberHenRecordsFromTheStart, AQueryOutAsTheWindowClosesRunsOnItsClockWhenOpenedAgain) {
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GameKind::SunnyPoult, true);
}

TEST_F(AmberHenRecords, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::SunnyPoult);
}

}  // namespace
}  // namespace gh
