// The record page of this game, as its players see it.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "lobby/HistoryPage.h"
#include "tests/support/ClientTest.h"

namespace gh::prosper_oak {
namespace {

class ProsperOakHistoryWindow : public ClientTest {};
class ProsperOakRecordsWindow : public HistoryWindowTest {};

// A record of a free game, running or with only its animal, has a tall row; the others stand at the usual height, one
// under the other.
TEST_F(ProsperOakHistoryWindow, AFreeGamesRecordHasATallRow) {
    SignIn();
    Enter("ProsPerOak");
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::ProsPerOak];
    records.assign(4, {.TotalBet = 1});
    constexpr std::string_view kCells = "5,5,5,6,6,6,7,7,7,8,8,8,9,9,9;;;;";
    // The newest last, so listed first.
    for (const auto& [record, free] : {std::pair{3, "3_10_2"}, std::pair{2, ""}, std::pair{1, "0_0_4"}, {0, "_5_2"}}) {
        records[record].SerialNo = std::to_string(record);
        records[record].LogTime = Time::Date().Format("yyyy/MM/dd");
        records[record].Result = fmt::format("{}{}", kCells, free);
    }
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    constexpr float kGap = 6;  // between rows
    const auto row = [](int index) { return Sight::Find(fmt::format("HistoryRow{}", index)); };
    const float heights[] = {170, 120, 170, 120};
    float top = 0;
    for (int index = 0; index < 4; ++index) {
        ASSERT_NE(row(index), nullptr);
        EXPECT_FLOAT_EQ(row(index)->size.y, heights[index] - kGap) << "row " << index;
        EXPECT_FLOAT_EQ(row(index)->position.y, -top - heights[index] / 2) << "row " << index;
        top += heights[index];
    }
}

TEST_F(ProsperOakRecordsWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    SignIn();
    Enter("ProsPerOak");
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::ProsPerOak);
}

TEST_F(ProsperOakRecordsWindow, OpeningPutsPickedDatesBackToToday) {
    SignIn();
    Enter("ProsPerOak");
    ExpectOpeningPutsPickedDatesBackToToday();
}

TEST_F(ProsperOakRecordsWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    SignIn();
    Enter("ProsPerOak");
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::ProsPerOak);
}

}  // namespace
}  // namespace gh::prosper_oak
