// FairwayRally's records window, as its player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class FairwayRallyRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FairwayRally");
    }
};

TEST_F(FairwayRallyRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::FairwayRally);
}

TEST_F(FairwayRallyRecords, AHeldBackPageWritesItsNumber) {
    ExpectAHeldBackPageWritesItsNumber(GameKind::FairwayRally);
}

TEST_F(FairwayRallyRecords, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::FairwayRally);
}

}  // namespace
}  // namespace gh
