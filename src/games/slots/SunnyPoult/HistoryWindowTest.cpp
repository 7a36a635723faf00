// The records window, as this game's player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class SunnyPoultRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunnyPoult");
    }
};

TEST_F(SunnyPoultRecords, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::SunnyPoult);
}

TEST_F(SunnyPoultRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::SunnyPoult);
}

}  // namespace
}  // namespace gh
