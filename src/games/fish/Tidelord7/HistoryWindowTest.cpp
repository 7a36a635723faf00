// Tidelord7's records window: its close button, its clock while it is closed, a busy server and the page arrows.
#include <gmock/gmock.h>

#include "core/SysManager.h"
#include "engine/draw/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::tidelord7 {
namespace {

class Tidelord7HistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Tidelord7");
    }

    static GameHistory& Window() { return *Scenes::Find<GameHistory>(true); }
    static bool IsShown(const std::string& name) {
        const Node* node = Sight::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    std::size_t Queries() { return Server().Requests(OperationCode::GetUserAccountData).size(); }
    int AskedPage() { return Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata->CurrentPage; }
    void Ask(const std::string& button = "HistorySearchButton") {
        Tap(button);
        Wait(0.2);
    }
};

// Whatever the shared in-play flag says, every record of the page is listed.
TEST_F(Tidelord7HistoryWindow, HoldsNoRecordBack) {
    Records(GameKind::Tidelord7, 3);
    OpenTheRecords();
    UserInterfaceInfo().IsPlaying = true;
    Ask();
    UserInterfaceInfo().IsPlaying = false;
    EXPECT_EQ(Window().RowCount(), 3);
    EXPECT_EQ(TextOf("HistoryRow0/serial"), "1");
}

// A record that won writes its win as it writes the other amounts, as one that won nothing does.
TEST_F(Tidelord7HistoryWindow, AWinIsWrittenAsTheOtherAmounts) {
    std::vector<UserGameAccountData>& records = Records(GameKind::Tidelord7, 2);
    records[0].TotalWin = 12;
    OpenTheRecords();
    Ask();
    ASSERT_EQ(Window().RowCount(), 2);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow1/win")->color);
}

// The list's content is 20 taller than its rows, so its last row has room under it when scrolled to the end.
TEST_F(Tidelord7HistoryWindow, TheListKeepsRoomUnderItsRows) {
    Records(GameKind::Tidelord7, 20);
    OpenTheRecords();
    Ask();
    ASSERT_EQ(Window().RowCount(), 20);
    const float pitch = Sight::Find("HistoryRow0")->position.y - Sight::Find("HistoryRow1")->position.y;
    EXPECT_FLOAT_EQ(Sight::Find("HistoryList")->Get<ScrollView>().content->size.y, 20 * pitch + 20);
}

// Once a former list held records, the list scrolled to the top shows the mark over it; to the bottom, the mark under
// it; between, neither. The first list shows none.
TEST_F(Tidelord7HistoryWindow, TheListMarksTheEndItIsScrolledToOnceAFormerListHeldRecords) {
    Records(GameKind::Tidelord7, 20);
    OpenTheRecords();
    Ask();
    const auto marks = [] { return std::pair(IsShown("MoreAbove"), IsShown("MoreBelow")); };
    ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
    EXPECT_EQ(marks(), std::pair(false, false)) << "the first list, at the top";
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_EQ(marks(), std::pair(false, false)) << "the first list, at the bottom";

    Ask();
    EXPECT_EQ(marks(), std::pair(true, false)) << "at the top";
    list.SetVerticalPosition(0.5f);
    Wait(0.1);
    EXPECT_EQ(marks(), std::pair(false, false));
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_EQ(marks(), std::pair(false, true)) << "at the bottom";
}

// A king's weapon that multiplies its kills writes its multiple beside each win, a multiple of 1 too.
TEST_F(Tidelord7HistoryWindow, AKingsWeaponWritesEveryMultipleBesideItsWins) {
    for (const int multiple : {1, 3}) {
        UserGameAccountData& record = Records(GameKind::Tidelord7, 1).front();
        record.Result = fmt::format("2;{};3,1,{}", multiple, 12 * multiple);
        record.PlayInfo = "12;1;0";  // the spider crab's weapon
        OpenTheRecords();
        Ask();
        Tap("HistoryRow0");
        Wait(0.2);
        EXPECT_EQ(TextOf("WinTimes"), fmt::format("x{}", multiple));
        EXPECT_EQ(TextOf("Win"), HistoryText(12)) << "the win before its multiple";
        Tap("HistoryDetailCloseButton");
        Tap("HistoryCloseButton");
    }
}

// A kill that lacks a field takes a row of its own, left empty, and the kills after it are listed; a total against no
// bet writes that 0.
TEST_F(Tidelord7HistoryWindow, AnIncompleteKillKeepsItsRowAndATotalWritesAZeroBet) {
    struct Case {
        std::string result, playInfo, jackpot;
        std::vector<std::optional<double>> wins;  // of the rows; none for an empty one
        double totalBet, total;
    };
    const Case cases[] = {
        {"0;10;3,2,8_17,,100_5,1,6", "1;1;0", "", {8, std::nullopt, 6}, 10, 14},
        {"2;1;3,,5_9,1,10", "6;0;0", "", {std::nullopt, 10}, 0, 10},
        {"5;1", "9;2;0", "MINOR", {50}, 0, 50},
    };
    for (const Case& c : cases) {
        UserGameAccountData& record = Records(GameKind::Tidelord7, 1).front();
        record.Result = c.result;
        record.PlayInfo = c.playInfo;
        record.JPType = c.jackpot;
        record.JPWin = c.jackpot.empty() ? "" : "50";
        OpenTheRecords();
        Ask();
        Tap("HistoryRow0");
        Wait(0.2);
        for (std::size_t row = 0; row < c.wins.size(); ++row) {
            const std::string win = fmt::format("HistoryLine{}/Win", row);
            if (c.wins[row]) {
                EXPECT_EQ(TextOf(win), HistoryText(*c.wins[row])) << c.result << ", row " << row;
            } else {
                EXPECT_EQ(Sight::Find(win), nullptr) << c.result << ", row " << row << " is empty";
            }
        }
        EXPECT_EQ(TextOf("HistoryTotal/Bet"), HistoryText(c.totalBet)) << c.result;
        EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(c.total)) << c.result;
        Tap("HistoryDetailCloseButton");
        Tap("HistoryCloseButton");
    }
}

// A record's detail shows its picture and its rows, and writes no serial number or time over them.
TEST_F(Tidelord7HistoryWindow, TheDetailWritesNoSerialNumberOrTime) {
    Records(GameKind::Tidelord7, 1);
    OpenTheRecords();
    Ask();
    ASSERT_EQ(TextOf("HistoryRow0/serial"), "1");
    Tap("HistoryRow0");
    Wait(0.2);
    ASSERT_TRUE(IsShown("HistoryDetail"));
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

// The weapons of the rock skull, the vampire, the ghost ship and the ice phoenix (21 to 24) show their picture with a
// small mark on it, in the list, over the detail and on the bonus row; the others' pictures have none.
TEST_F(Tidelord7HistoryWindow, TheNewestKingsWeaponsCarryAMarkOnTheirPicture) {
    const auto marks = [](const std::string& under) {
        const Node* node = Sight::Find(under);
        if (node == nullptr) return -1;
        return static_cast<int>(std::ranges::count_if(node->FindAllInChildren<Image>(), [](const Image* image) {
            return image->GetNode().name == "Sea_Badge" && image->GetNode().ActiveInHierarchy();
        }));
    };
    for (const auto& [weapon, marked] : {std::pair{18, false}, {21, true}, {24, true}}) {
        UserGameAccountData& record = Records(GameKind::Tidelord7, 1).front();
        record.Result = "2;1;3,1,5;40";
        record.PlayInfo = fmt::format("{};1;0", weapon);
        OpenTheRecords();
        Ask();
        EXPECT_EQ(marks("HistoryRow0/result"), marked ? 1 : 0) << "the list, weapon " << weapon;
        Tap("HistoryRow0");
        Wait(0.2);
        EXPECT_EQ(marks("HistoryDetail"), marked ? 2 : 0) << "the detail's picture and bonus row, weapon " << weapon;
        Tap("HistoryDetailCloseButton");
        Tap("HistoryCloseButton");
    }
}

TEST_F(Tidelord7HistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::Tidelord7);
}

// The close button empties the list; a query out as the window closes frees the search, and its five seconds run on
// only while the window is open again, ending in the busy tip.
TEST_F(Tidelord7HistoryWindow, ClosingEmptiesTheListAndPausesTheQuerysClock) {
    Records(GameKind::Tidelord7, 60);
    OpenTheRecords();
    Ask();
    EXPECT_EQ(TextOf("HistoryPageText"), "1/2");
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Window().RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");

    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Ask();
    Wait(1.8);
    Tap("HistoryCloseButton");
    EXPECT_FALSE(Sys().IsLoadTipShown());
    EXPECT_FALSE(HistoryPage::Get().SearchType) << "the search is free";
    Wait(4);
    OpenTheRecords();
    Wait(2);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)))
        << "four seconds of five have run";
    Wait(1.2);
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
}

// A page arrow turns even while the last page asked for has not come, and only the newest page is drawn.
TEST_F(Tidelord7HistoryWindow, ThePageArrowsTurnWhileAPageIsOnItsWay) {
    Records(GameKind::Tidelord7, 120);
    OpenTheRecords();
    Ask();
    EXPECT_EQ(TextOf("HistoryPageText"), "1/3");
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Ask("HistoryNextButton");
    EXPECT_EQ(AskedPage(), 2);
    const std::size_t asked = Queries();
    Ask("HistoryNextButton");
    EXPECT_EQ(Queries(), asked + 1);
    EXPECT_EQ(AskedPage(), 3);
    EXPECT_EQ(TextOf("HistoryPageText"), "3/3");
    EXPECT_EQ(Window().RowCount(), 20);
    EXPECT_EQ(TextOf("HistoryRow0/serial"), "101");

    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Ask("HistoryPreviousButton");
    Ask("HistorySearchButton");
    EXPECT_EQ(AskedPage(), 2) << "a search still waits for the page";
}

// A reply without records leaves the page at 0 of the one page the server counts: the next-page arrow asks for that
// page again, the previous-page arrow does nothing.
TEST_F(Tidelord7HistoryWindow, AfterAnEmptyReplyTheNextArrowAsksForTheFirstPage) {
    OpenTheRecords();
    Ask();
    ASSERT_EQ(Window().RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    const std::size_t asked = Queries();
    Ask("HistoryPreviousButton");
    EXPECT_EQ(Queries(), asked);
    Ask("HistoryNextButton");
    ASSERT_EQ(Queries(), asked + 1);
    EXPECT_EQ(AskedPage(), 1);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
}

// A page size chosen while a page is on its way is the size it is drawn at, and the page arrows go on from there.
TEST_F(Tidelord7HistoryWindow, APageIsDrawnAtTheSizeChosenAsItComes) {
    Records(GameKind::Tidelord7, 120);
    OpenTheRecords();
    Tap("HistoryPageSize");
    Tap("Option1");
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Ask();
    const UserAccountData asked = *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
    EXPECT_EQ(asked.DataUnitNum, 100);
    Tap("HistoryPageSize");
    Tap("Option0");
    SocketController::GetUserAccount(MainUser().UniquelID, asked.StartTime, asked.EndTime, 1, asked.DataUnitNum);
    Wait(0.2);
    EXPECT_EQ(Window().RowCount(), 50);
    Ask("HistoryNextButton");
    const UserAccountData next = *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
    EXPECT_EQ(next.CurrentPage, 2) << "the page turns rather than the search starting again";
    EXPECT_EQ(next.DataUnitNum, 50);
}

// The hall's marquees run across the window's filters; the window is drawn over them.
TEST_F(Tidelord7HistoryWindow, TheWindowCoversTheMarquees) {
    OpenTheRecords();
    const Canvas& window = Window().GetNode().Get<Canvas>();
    const Canvas& marquees = Sys().MarqueeLayer->Get<Canvas>();
    ASSERT_TRUE(window.layer && marquees.layer);
    EXPECT_GT(std::pair(*window.layer, window.order), std::pair(*marquees.layer, marquees.order));
}

}  // namespace
}  // namespace gh::tidelord7
