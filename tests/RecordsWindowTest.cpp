// The records windows that start again from today as they close (Rapidora, Q12Prize, FairwayRally, SunnyPoult), as
// each game's player opens them: the filters and the list, a busy reply's clock, and the round in play on every page.
#include <string>

#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class RecordsWindow : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(std::string(EnumName(GetParam())));
    }
};

TEST_P(RecordsWindow, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GetParam());
}

TEST_P(RecordsWindow, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GetParam());
}

class RecordsWindowOfEveryPage : public RecordsWindow {};

TEST_P(RecordsWindowOfEveryPage, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam());
}

const auto kName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RecordsWindow);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RecordsWindowOfEveryPage);
INSTANTIATE_TEST_SUITE_P(Games, RecordsWindow,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Rapidora, GameKind::Q12Prize,
                                                            GameKind::FairwayRally, GameKind::SunnyPoult})),
                         kName);
INSTANTIATE_TEST_SUITE_P(
    Games, RecordsWindowOfEveryPage,
    testing::ValuesIn(BuiltKindsAmong({GameKind::Rapidora, GameKind::Q12Prize, GameKind::FairwayRally})), kName);

}  // namespace
}  // namespace gh
