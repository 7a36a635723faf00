// The records window: rows of 125, the round in play and the marks over and under the list.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::stone_sage {
namespace {

class StoneSageHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::StoneSage}).empty()) GTEST_SKIP() << "StoneSage is not built";
        SignIn();
        Enter("StoneSage");
    }
};

// The list is 125 a row, and the record that the round in play holds back keeps 55 of its row under the others.
TEST_F(StoneSageHistoryWindow, RowsOf125AndTheRecordHeldBackKeeps55) {
    Records(GameKind::StoneSage, 30);
    OpenTheRecords();
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 29);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y, -125 / 2.0f);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Find<ScrollView>()->content->size.y, 30 * 125.0f - 70);
    UserInterfaceInfo().IsPlaying = false;
}

TEST_F(StoneSageHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::StoneSage);
}

}  // namespace
}  // namespace gh::stone_sage
