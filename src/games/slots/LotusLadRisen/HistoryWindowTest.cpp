// LotusLad's records window as its players open it.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"

namespace gh {
namespace {

class LotusLadRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LotusLadRisen");
    }

    void Search(const std::string& result, double totalBet) {
        UserGameAccountData& record = Records(GameKind::LotusLadRisen, 1).front();
        record.Result = result;
        record.TotalBet = totalBet;
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
    }
};

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,1,2,3,4";

// The detail writes nothing of its record over its table, and its total row gives the bet that the list writes, read
// back as a plain number, where the wins are in the player's money.
TEST_F(LotusLadRecords, TheDetailNamesNoRecordAndTotalsTheListedBet) {
    UserInterfaceInfo().History_MoneyRate = 2;
    Search(fmt::format("{};5_33_10_40,;;0;", kCells), 1234.5);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
    EXPECT_EQ(TextOf("HistoryTotal/Bet"), "617.25");
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(40));
}

// The free game's counters stand under the list's board, which rises 10 over its place for them; a record without
// them has its board in place. Either board has the same size and plate.
TEST_F(LotusLadRecords, TheBoardRisesOverTheFreeGamesCounters) {
    const auto boardY = [] { return Scenes::FindNode("HistoryRow0/result/Thumbnail")->position.y; };
    const auto board = [] { return Scenes::FindNode("HistoryRow0/result/Thumbnail/Board"); };
    Search(fmt::format("{};;;0;", kCells), 1);
    EXPECT_FLOAT_EQ(boardY(), 0);
    const Vec2 plainSize = board()->size;
    const Color plainPlate = board()->color;
    Tap("HistoryCloseButton");
    Search(fmt::format("{};;;0;3_10_2", kCells), 1);
    EXPECT_EQ(TextOf("HistoryRow0/result/Note"), "3-10");
    EXPECT_FLOAT_EQ(boardY(), 10);
    EXPECT_FLOAT_EQ(board()->size.x, plainSize.x);
    EXPECT_FLOAT_EQ(board()->size.y, plainSize.y);
    EXPECT_EQ(board()->color, plainPlate);
}

// A round that won has its win written as the other amounts.
TEST_F(LotusLadRecords, AWinIsWrittenAsTheOtherAmounts) {
    UserGameAccountData& record = Records(GameKind::LotusLadRisen, 1).front();
    record.Result = fmt::format("{};5_33_10_40,;;0;", kCells);
    record.TotalWin = 40;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_TRUE(Scenes::FindNode("HistoryRow0/win"));
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
}

}  // namespace
}  // namespace gh
