// The records windows of the arcade tables whose detail keeps the record it shows, as their players open them.
#include <gmock/gmock.h>

#include "engine/Scenes.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

struct Window {
    GameKind game;
    std::string result, playInfo;  // of a record the game reads
};

const Window kWindows[] = {
    {GameKind::Rapidora, "1;5;;0;0", "5,5,5,5,5,5,5,5,5,5,5,5;0,0,0,0,1,0,0,0,0,0,0,0;;;;"},
    {GameKind::QuirkyLemur, "3;5;0", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14;0,0,0,0,0,0,0,0,0,0,1,0,0,0,0;"},
};

using ArcadeRecordWindow = GameRecordWindowTest<Window>;

// The detail, opened again on the record it shows, is only shown again, as it was left; another record is drawn
// afresh.
TEST_P(ArcadeRecordWindow, TheDetailOpenedAgainOnItsRecordStaysAsItWasLeft) {
    for (UserGameAccountData& record : Records(GetParam().game, 2)) {
        record.Result = GetParam().result;
        record.PlayInfo = GetParam().playInfo;
    }
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Rows(), 2);
    Tap("HistoryRow0");
    Wait(0.2);
    const Ref<Node> page = *Scenes::FindNode("Page");
    Tap("HistoryDetailCloseButton");
    Tap("HistoryRow0");
    Wait(0.2);
    ASSERT_TRUE(page) << "drawn again";
    EXPECT_TRUE(page->ActiveInHierarchy());
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->Misreadings(), 0);
    Tap("HistoryDetailCloseButton");
    Tap("HistoryRow1");
    Wait(0.2);
    EXPECT_FALSE(page) << "another record";
}

INSTANTIATE_TEST_SUITE_P(Built, ArcadeRecordWindow, testing::ValuesIn(ArcadeRecordWindow::Built(kWindows)),
                         ArcadeRecordWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ArcadeRecordWindow);

class ArcadeRecordClock : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {};

// The query's five seconds stop while the window is closed and run on once it is open again.
TEST_P(ArcadeRecordClock, AQueryOutAsTheWindowClosesIsToldBusyOnceItsTimeHasRunOpen) {
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(Built, ArcadeRecordClock,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Rapidora, GameKind::QuirkyLemur})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ArcadeRecordClock);

}  // namespace
}  // namespace gh
