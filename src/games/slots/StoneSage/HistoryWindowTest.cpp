// The records window: rows of 125, the round in play and the marks over and under the list.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/Button.h"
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

// A record of a spin and a respin: its detail's arrows stand at both ends, the one that leads nowhere locked, and no
// count between them.
TEST_F(StoneSageHistoryWindow, TheDetailsArrowsLockAtTheEnds) {
    const std::string board = fmt::format("{}", fmt::join(std::vector<std::string>(25, "5"), ","));
    const std::string values = fmt::format("{}", fmt::join(std::vector<std::string>(25, "0"), ","));
    UserGameAccountData& record = Records(GameKind::StoneSage, 1).front();
    record.TotalBet = 5;
    record.Result = fmt::format("{0}!{0};{1}!{1};;;", board, values);
    record.PlayInfo = "0.1;50";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    const auto usable = [](std::string_view arrow) {
        const Node* node = Sight::Find(arrow);
        return node == nullptr ? std::optional<bool>() : std::optional(node->Find<Button>()->interactable);
    };
    EXPECT_EQ(usable("HistoryPreviousStep"), false);
    EXPECT_EQ(usable("HistoryNextStep"), true);
    EXPECT_EQ(Sight::Find("HistoryStepText"), nullptr);
    Tap("HistoryNextStep");
    Wait(0.2);
    EXPECT_EQ(usable("HistoryPreviousStep"), true);
    EXPECT_EQ(usable("HistoryNextStep"), false);
}

TEST_F(StoneSageHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::StoneSage);
}

}  // namespace
}  // namespace gh::stone_sage
