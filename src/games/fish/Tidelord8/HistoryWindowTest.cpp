// Tidelord8's records window: its close button, its clock, a busy server, the page arrows, the marks and the weapons'
// pictures.
#include <gmock/gmock.h>

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::tidelord8 {
namespace {

constexpr GameKind kGame = GameKind::Tidelord8;

class Tidelord8HistoryWindow : public HistoryWindowTest {
protected:
    void Sit() {
        SignIn();
        Enter("Tidelord8");
    }
    static GameHistory& Window() { return *Scenes::Find<GameHistory>(true); }
    static bool IsShown(const std::string& name) {
        const Node* node = Sight::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    int AskedPage() { return Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata->CurrentPage; }
    void Ask(const std::string& button = "HistorySearchButton") {
        Tap(button);
        Wait(0.2);
    }
    // The weapon marks showing under a node.
    static int Marks(const std::string& under) {
        const Node* node = Sight::Find(under);
        if (node == nullptr) return -1;
        return static_cast<int>(std::ranges::count_if(node->FindAllInChildren<Image>(), [](const Image* image) {
            return image->GetNode().name == "Sea_Badge" && image->GetNode().ActiveInHierarchy();
        }));
    }
};

// The close button empties the list, whatever the in-play flag says every record is listed, and the detail shows no
// serial number or time.
TEST_F(Tidelord8HistoryWindow, ClosingEmptiesTheListThatHoldsEveryRecord) {
    Sit();
    Records(kGame, 60);
    OpenTheRecords();
    UserInterfaceInfo().IsPlaying = true;
    Ask();
    UserInterfaceInfo().IsPlaying = false;
    EXPECT_EQ(Window().RowCount(), 50);
    EXPECT_EQ(TextOf("HistoryRow0/serial"), "1");
    EXPECT_EQ(TextOf("HistoryPageText"), "1/2");
    Tap("HistoryRow0");
    Wait(0.2);
    ASSERT_TRUE(IsShown("HistoryDetail"));
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
    Tap("HistoryDetailCloseButton");
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Window().RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
}

// A record that won writes its win as it writes the other amounts, as one that won nothing does.
TEST_F(Tidelord8HistoryWindow, AWinIsWrittenAsTheOtherAmounts) {
    Sit();
    std::vector<UserGameAccountData>& records = Records(kGame, 2);
    records[0].TotalWin = 12;
    OpenTheRecords();
    Ask();
    ASSERT_EQ(Window().RowCount(), 2);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow1/win")->color);
}

TEST_F(Tidelord8HistoryWindow, AQueryOutAsTheWindowClosesRunsOnItsClockWhenOpenedAgain) {
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(kGame, true);
}

TEST_F(Tidelord8HistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    Sit();
    ExpectABusyReplyWaitsOutTheClock(kGame);
}

TEST_F(Tidelord8HistoryWindow, APageIsDrawnAtTheSizeChosenAsItComes) {
    Sit();
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(kGame);
}

// The marks wait for a former list; then the one over the list shows at its top, the one under it at its bottom, and
// each stays till the list stands between the ends.
TEST_F(Tidelord8HistoryWindow, TheMarksShowTheEndReachedOnceAFormerListHeldRecords) {
    Sit();
    ExpectTheMarksWaitForAFormerList(kGame);
    Ask();
    const auto marks = [] { return std::pair(IsShown("MoreAbove"), IsShown("MoreBelow")); };
    ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_EQ(marks(), std::pair(true, true)) << "straight from the top to the bottom";
    list.SetVerticalPosition(0.5f);
    Wait(0.1);
    EXPECT_EQ(marks(), std::pair(false, false));
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_EQ(marks(), std::pair(false, true)) << "at the bottom";
}

// Six records overrun the list by less than half a row, and still show the mark of each end as it is reached.
TEST_F(Tidelord8HistoryWindow, AListThatScrollsALittleMarksItsEnds) {
    Sit();
    Records(kGame, 6);
    OpenTheRecords();
    Ask();
    Ask();
    ASSERT_EQ(Window().RowCount(), 6);
    ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
    ASSERT_GT(list.content->size.y, list.GetNode().size.y);
    ASSERT_LT(list.content->size.y, list.GetNode().size.y + 35);
    EXPECT_TRUE(IsShown("MoreAbove")) << "at the top";
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_TRUE(IsShown("MoreBelow")) << "at the bottom";
}

TEST_F(Tidelord8HistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    Sit();
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(kGame);
}

// A king's weapon that multiplies its kills (the spider crab's, 17) writes its multiple beside each win, 1 too.
TEST_F(Tidelord8HistoryWindow, AKingsWeaponWritesEveryMultipleBesideItsWins) {
    Sit();
    for (const int multiple : {1, 3}) {
        UserGameAccountData& record = Records(kGame, 1).front();
        record.Result = fmt::format("2;{};3,1,{}", multiple, 30 * multiple);
        record.PlayInfo = "17;1;0";
        OpenTheRecords();
        Ask();
        Tap("HistoryRow0");
        Wait(0.2);
        EXPECT_EQ(TextOf("WinTimes"), fmt::format("x{}", multiple));
        EXPECT_EQ(TextOf("Win"), HistoryText(30)) << "the win before its multiple";
        Tap("HistoryDetailCloseButton");
        Tap("HistoryCloseButton");
    }
}

// A record's total is set against its bet, written even when it is 0 (a free weapon's), and a record of a kind beyond
// the vortex's (5) against a bet of 0.
TEST_F(Tidelord8HistoryWindow, AKindItDoesntKnowTotalsItsJackpotAgainstNoBet) {
    Sit();
    struct Case {
        const char* result;
        double totalBet;
        std::string bet;
    };
    for (const auto& [result, totalBet, bet] :
         {Case{"5;1;3,1,30", 10, HistoryText(0)}, Case{"4;3,1,30", 10, HistoryText(10)},
          Case{"2;1;8,1,9", 0, HistoryText(0)}}) {
        SCOPED_TRACE(result);
        UserGameAccountData& record = Records(kGame, 1).front();
        record.Result = result;
        record.PlayInfo = "12;1;0";
        record.TotalBet = totalBet;
        record.JPType = "MAJOR";
        record.JPWin = "500";
        OpenTheRecords();
        Ask();
        Tap("HistoryRow0");
        Wait(0.2);
        EXPECT_EQ(TextOf("HistoryTotal/Bet"), bet);
        Tap("HistoryDetailCloseButton");
        Tap("HistoryCloseButton");
    }
}

// A page arrow turns even while the page asked for last has not come.
TEST_F(Tidelord8HistoryWindow, ThePageArrowsTurnWhileAPageIsOnItsWay) {
    Sit();
    Records(kGame, 120);
    OpenTheRecords();
    Ask();
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Ask("HistoryNextButton");
    EXPECT_EQ(AskedPage(), 2);
    Ask("HistoryNextButton");
    EXPECT_EQ(AskedPage(), 3);
    EXPECT_EQ(TextOf("HistoryPageText"), "3/3");
    EXPECT_EQ(Window().RowCount(), 20);
}

// The skull's, the vampire's, the ghost ship's, the golden spider crab's and the dragon boat's weapons (26 to 28, 30
// and 35) carry a mark on their picture in the list; the ice phoenix's (29) only over the detail. The bonus row's
// picture is marked too, where the bonus row has one.
TEST_F(Tidelord8HistoryWindow, SomeKingsWeaponsCarryAMarkOnTheirPicture) {
    Sit();
    struct Case {
        int weapon, inTheList, inTheDetail;
    };
    for (const Case& weapon : {Case{25, 0, 0}, {26, 1, 2}, {28, 1, 2}, {29, 0, 2}, {30, 1, 1}, {35, 1, 2}}) {
        SCOPED_TRACE(weapon.weapon);
        UserGameAccountData& record = Records(kGame, 1).front();
        record.Result = "2;1;3,1,5;40";
        record.PlayInfo = fmt::format("{};1;0", weapon.weapon);
        OpenTheRecords();
        Ask();
        EXPECT_EQ(Marks("HistoryRow0/result"), weapon.inTheList);
        Tap("HistoryRow0");
        Wait(0.2);
        EXPECT_EQ(Marks("HistoryDetail"), weapon.inTheDetail);
        Tap("HistoryDetailCloseButton");
        Tap("HistoryCloseButton");
    }
}

// Rows stand 70 apart, in a list 20 taller than its rows: 37 rows of a page of 100 make 37 x 70 + 20.
TEST_F(Tidelord8HistoryWindow, RowsStandSeventyApartOverTwentyMore) {
    Sit();
    Records(kGame, 237);
    OpenTheRecords();
    Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().SetValue(1);
    Ask();
    Ask("HistoryNextButton");
    Ask("HistoryNextButton");
    ASSERT_EQ(TextOf("HistoryPageText"), "3/3");
    ASSERT_EQ(Window().RowCount(), 37);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y - Scenes::FindNode("HistoryRow1")->position.y, 70);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Get<ScrollView>().content->size.y, 37 * 70 + 20);
}

TEST_F(Tidelord8HistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    Sit();
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(kGame);
}

}  // namespace
}  // namespace gh::tidelord8
