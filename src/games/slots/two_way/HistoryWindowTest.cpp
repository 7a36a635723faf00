// The records window of CorsairHoard and MekongKitchen: the round in play, a busy server, the list's rows and marks,
// its pages and a closing window.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::two_way {
namespace {

// Each test below runs once for each entry, which is why the name and the kind travel together.
struct Game {
    // Used both to enter the game and as the suffix of the test's name, so it has to be unique and
    // made of letters, digits or underscores.
    std::string name;
    GameKind kind;
};

const Game kGames[] = {{"CorsairHoard", GameKind::CorsairHoard}, {"MekongKitchen", GameKind::MekongKitchen}};

// The family builds with either game alone, or with neither.
bool IsBuilt(const Game& game) {
    // Narrowed to this one kind, the list comes back empty when the build lacks the game.
    return !BuiltKindsAmong({game.kind}).empty();
}

class TwoWayHistoryWindow : public HistoryWindowTest, public testing::WithParamInterface<Game> {
protected:
    void SetUp() override {
        // Both games stay in the parameter list, so one left out of the build shows as skipped.
        // The macro returns from SetUp at once, and neither the sign-in nor the test's body runs.
        if (!IsBuilt(GetParam())) GTEST_SKIP() << GetParam().name << " is not built";
        SignIn();
        Enter(GetParam().name);
    }
};

TEST_P(TwoWayHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().kind);
}

TEST_P(TwoWayHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GetParam().kind);
}

TEST_P(TwoWayHistoryWindow, RowsStand125ApartAndAHeldBackRecordLeaves55UnderThem) {
    ExpectRowsStand125ApartAndAHeldBackRecordLeaves55(GetParam().kind);
}

TEST_P(TwoWayHistoryWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam().kind, 125);
}

TEST_P(TwoWayHistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GetParam().kind);
}

TEST_P(TwoWayHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GetParam().kind);
}

// Closed and opened again, the window keeps the period and the page size chosen, and searches with them.
TEST_P(TwoWayHistoryWindow, ClosingKeepsTheFilters) {
    Records(GetParam().kind, 60);
    OpenTheRecords();
    PickFiltersAndOpenAgain();
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 2);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 1);
    // The query has to follow the kept choices too, not just the dropdowns show them: page size
    // option 1 asks for 100 records, period option 2 starts seven days back.
    const UserAccountData asked = AskedQuery();
    EXPECT_EQ(asked.DataUnitNum, 100);
    EXPECT_EQ(asked.StartTime, Time::Date().AddDays(-7).Format("yyyy/MM/dd"));
}

TEST_P(TwoWayHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GetParam().kind);
}

TEST_P(TwoWayHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GetParam().kind);
}

TEST_P(TwoWayHistoryWindow, TheDetailNamesNoRecord) {
    Records(GetParam().kind, 1).front().Result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;7_1_0_50;;;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    // Leaves time for the reply to be drawn, as the row can't be tapped before it is listed.
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_TRUE(Scenes::FindNode("HistoryDetail", true)->ActiveInHierarchy());
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

// A line of either side is drawn by its picture alone: no caption and no arrow towards the end it pays from.
TEST_P(TwoWayHistoryWindow, ALineIsDrawnByItsPictureAlone) {
    Records(GetParam().kind, 1).front().Result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;7_1_0_50;3_1_0_50;;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    for (const char* row : {"HistoryLine0", "HistoryLine1"}) {
        const Node* line = Scenes::FindNode(row, true);
        // Ends the test on a missing row, since the checks after it follow the pointer.
        ASSERT_NE(line, nullptr) << row;
        // The caption's node stays but is empty, whereas the arrows' nodes must not exist at all.
        EXPECT_EQ(line->FindChild("Award")->Get<Text>().GetText(), "") << row;
        EXPECT_EQ(line->FindChild("Icon_Left"), nullptr) << row;
        EXPECT_EQ(line->FindChild("Icon_Right"), nullptr) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, TwoWayHistoryWindow, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<Game>& info) { return info.param.name; });

// Adds no SetUp that enters the game: the check is given the name, not the kind, and the skip has
// to stand in the test itself.
class TwoWayHistoryClosing : public HistoryWindowTest, public testing::WithParamInterface<Game> {};

TEST_P(TwoWayHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    if (!IsBuilt(GetParam())) GTEST_SKIP() << GetParam().name << " is not built";
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Games, TwoWayHistoryClosing, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<Game>& info) { return info.param.name; });

}  // namespace
}  // namespace gh::two_way
