// The history window, played on this game.
#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "net/SocketController.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

// Drives the window by the names of its nodes, as a player would, while the tests edit the test
// server's records directly and count the requests that reached it.
class HistoryWindow : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LadRegentHoard");
    }

    static GameHistory& Window() { return *Scenes::Find<GameHistory>(true); }
    std::vector<UserGameAccountData>& Records() { return Server().account().history[GameKind::LadRegentHoard]; }

    // Copies of one played round, numbered from 1 for the newest.
    void Record(int count) {
        Deal("wild-x3");
        Play();
        // The played round must be in the list already, as it is the one copied. Record(3) leaves
        // the serials 3, 2, 1 from front to back, so the newest record is at the back, while the
        // window shows it in row 0.
        Records().resize(count, Records().front());
        for (UserGameAccountData& record : Records()) record.SerialNo = std::to_string(count--);
    }
    void Open() {
        // The menu may still be open from an earlier visit, and then the history button is already
        // in sight.
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
    }
    void Ask(const std::string& button = "HistorySearchButton") {
        Tap(button);
        // Time for the reply to arrive and the rows to be filled; without it the checks would read
        // the list as it was before the search.
        Wait(0.2);
    }
    void Choose(const std::string& list, int option) {
        Tap(list);
        Tap(fmt::format("Option{}", option));
    }
    // Holds the requests of the whole test in the order sent, so back() is the latest and the size
    // tells whether a tap sent one.
    std::vector<GameData> Queries() { return Server().Requests(OperationCode::GetUserAccountData); }
};

TEST_F(HistoryWindow, PagesThroughThePeriodAndStartsAgainAfterAChangeOfSize) {
    Record(120);
    Open();
    Choose("HistoryPeriod", 2);
    Ask();
    EXPECT_EQ(Queries().back().useraccountdata->StartTime, Time::Date().AddDays(-7).Format("yyyy/MM/dd"));
    // On the first page this button changes nothing and sends no query.
    Ask("HistoryPreviousButton");
    EXPECT_EQ(TextOf("HistoryPageText"), "1/3");

    Tap("HistoryColumn1");
    // One turn more than there are pages left: 120 records at 50 a page make three pages, and the
    // third tap stays on the last. That gives three queries in all, the search and two turns.
    for (int turn = 0; turn < 3; ++turn) Ask("HistoryNextButton");
    EXPECT_EQ(TextOf("HistoryPageText"), "3/3");
    EXPECT_EQ(Queries().size(), 3u);
    // Two full pages of 50 come before this row, and the 20 records left fill rows 0 to 19.
    EXPECT_EQ(TextOf("HistoryRow0/serial"), "101");
    for (int drag = 0; drag < 8; ++drag) Drag({0, -250}, {0, 100});
    EXPECT_EQ(TextOf("HistoryRow19/serial"), "120");
    EXPECT_EQ(Sight::Find("time"), nullptr) << "the column stays hidden";

    Choose("HistoryPageSize", 1);
    // From page 3 this button would lead to page 2; after the change of size it shows page 1
    // instead. At 100 a page, 120 records make two pages.
    Ask("HistoryPreviousButton");
    EXPECT_EQ(TextOf("HistoryPageText"), "1/2");
    EXPECT_EQ(Window().RowCount(), 100);
    EXPECT_EQ(TextOf("HistoryRow0/serial"), "1");
}

// The close button starts the list again, and the period goes back to today.
TEST_F(HistoryWindow, TheCloseButtonStartsTheListAgain) {
    Record(3);
    Open();
    // A period other than the default, so that its return to today shows in the last query.
    Choose("HistoryPeriod", 2);
    Ask();
    EXPECT_EQ(Window().RowCount(), 3);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/1");
    Tap("HistoryCloseButton");
    Open();
    // Opening the window does not search by itself: the list stays empty until the button is
    // tapped.
    EXPECT_EQ(Window().RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    Ask();
    EXPECT_EQ(Queries().back().useraccountdata->StartTime, Time::Date().Format("yyyy/MM/dd"));
}

TEST_F(HistoryWindow, TheDetailAddsUpToTheWinAndABadRecordSpoilsOnlyItsOwnRow) {
    Record(2);
    // The back of the list is the newest record, shown in row 0; row 1 keeps the good copy.
    Records().back().Result = "1,2;nonsense";
    Open();
    Ask();
    EXPECT_EQ(Window().Misreadings(), 1);

    Tap("HistoryRow1");
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(Server().account().lastWin));
    EXPECT_EQ(TextOf("HistoryTotal/Bet"), HistoryText(MainUser().TotalBet));
    Tap("HistoryDetailCloseButton");
    Tap("HistoryRow0");
    // The spoiled record keeps its row, but a tap on it opens no detail.
    EXPECT_EQ(Sight::Find("HistoryTotal"), nullptr);
}

// A line's wild badge stands under its picture, which rises to make room, in a row taller than the usual.
TEST_F(HistoryWindow, TheWildBadgeStandsUnderTheLinesPicture) {
    Record(1);
    Open();
    Ask();
    Tap("HistoryRow0");
    const Node& line = WaitFor("HistoryLine0");
    // The dealt round has a ×3 wild in its run, whose badge goes by this name.
    const Node* badge = line.FindChild("Times14");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->position.y, -35.5f);
    EXPECT_EQ(line.size.y, 112);
    // The picture is 86 wide and starts 10 in, so its middle is at 10 + 43 = 53. The badge's x
    // counts from the row's centre, hence half the row's width is taken off.
    constexpr float kPictureMiddle = 10 + 86 / 2;  // from the row's left edge
    EXPECT_FLOAT_EQ(badge->position.x, kPictureMiddle - line.size.x / 2);
}

// The window opened for the first time during a round lists that round; opened during a later round, it leaves it out.
TEST_F(HistoryWindow, TheRoundInPlayIsLeftOut) {
    Deal("big-win");
    // Starts the round without playing it to its end, so the window can be opened while the reels
    // turn.
    Stake();
    WaitUntil("the reels", [] { return UserInterfaceInfo().IsPlaying; });
    Open();
    Ask();
    EXPECT_EQ(Window().RowCount(), 1) << "the first opening";
    Tap("HistoryCloseButton");
    WaitUntil("the round's end", [] { return !UserInterfaceInfo().IsPlaying; });
    Deal("big-win");
    Stake();
    WaitUntil("the reels", [] { return UserInterfaceInfo().IsPlaying; });
    Open();
    Ask();
    EXPECT_EQ(Window().RowCount(), 1);
    WaitUntil("the round's end", [] { return !UserInterfaceInfo().IsPlaying; });
    // The window has stayed open; a new search is enough to bring in the round that has just
    // ended.
    Ask();
    EXPECT_EQ(Window().RowCount(), 2);
}

// A query has no time-out: the window waits with its loading tip until a reply comes or it is closed. A busy reply
// says so and frees the search.
TEST_F(HistoryWindow, NoFailureKeepsItFromSearchingAgain) {
    Record(3);
    // Swallows one query, so the window is left waiting for a reply that does not come.
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Open();
    Ask();
    Ask();
    EXPECT_EQ(Queries().size(), 1u) << "one query at a time";
    Wait(10);
    EXPECT_TRUE(Sys().IsLoadTipShown()) << "no time-out";
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Ask();
    EXPECT_EQ(Queries().size(), 1u) << "still waiting";

    Tap("HistoryCloseButton");
    EXPECT_FALSE(Sys().IsLoadTipShown());
    // Written straight into the shared page, as a late reply would be. Nine rows differ from the
    // three on record, so they could not be mistaken for a real answer.
    HistoryPage::Get().rows.resize(9);  // the reply comes after all
    HistoryPage::Get().getData = true;
    Open();
    Wait(0.2);
    EXPECT_EQ(Window().RowCount(), 0);

    Server().Fail(OperationCode::GetUserAccountData);
    Ask();
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
    EXPECT_FALSE(Sys().IsLoadTipShown()) << "the busy tip takes the loading tip's place";
    Tap(Vec2{0, 0});
    // Long enough for a time-out left running by the failed query to put the busy tip up again.
    Wait(6);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy))) << "no time-out";
    Ask();
    EXPECT_EQ(Window().RowCount(), 3);
    EXPECT_FALSE(Sys().IsLoadTipShown());
}

TEST_F(HistoryWindow, TheReplyToAnAbandonedQueryIsNotTakenForTheNext) {
    Record(3);
    // Both queries go unanswered: the one abandoned by closing and the one then waited for.
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 2});
    Open();
    Ask();
    Tap("HistoryCloseButton");
    Open();
    // The other period gives the second query a different start date, which sets its reply apart
    // from the first one's.
    Choose("HistoryPeriod", 2);
    Ask();
    // Asking again stands in for each slow reply.
    for (const auto& [query, rows] : {std::pair{0, 0}, {1, 3}}) {
        // Repeats are added behind the two original queries, so 0 still names the abandoned one
        // and 1 the one awaited. The first reply must leave the list empty; the second fills it.
        const UserAccountData asked = *Queries().at(query).useraccountdata;
        SocketController::GetUserAccount(MainUser().UniquelID, asked.StartTime, asked.EndTime, 1, asked.DataUnitNum);
        Wait(0.2);
        EXPECT_EQ(Window().RowCount(), rows);
    }
}

TEST_F(HistoryWindow, AGameHidesRecordsAndPagesThroughTheStepsOfARound) {
    Record(3);
    const auto read = [](const HistoryRow& row) {
        const HistoryLine way{.icon = "Symbol5", .label = Tr("history.ways", 4), .odds = "3", .bet = 1, .win = 12};
        const HistoryStep spin{.board = HistoryBoard::Of(std::vector(15, 5), {2, 3, 5, 3, 2}), .lines = {way, way}};
        const HistoryStep bonus{.title = "Bonus", .picture = PictureRow({"Symbol11", "Symbol12"}, "X3")};
        const HistoryStep spots{.title = "Spots", .lines = {way}, .total = HistoryTotal{.bet = 0, .win = 7}};
        // The two ways of hiding a record are tried together: this one drops serial 2, and the
        // hides function below drops index 0, which is serial 1. Serial 3 alone remains.
        return HistoryRound{.steps = {spin, bonus, spots},
                            .note = "(8-2)",
                            .marks = {Tr("history.bought")},
                            .hidden = row.serialNO == "2"};
    };
    Window().GetNode().Destroy();
    // Lets a frame pass after the game's own window is destroyed, before another takes its place.
    Frame();
    GameHistory::AddTo(Scenes::Current(), {.read = read, .hides = [](const auto&, int index) { return index == 0; }});
    Open();
    Ask();
    EXPECT_EQ(Window().RowCount(), 1);
    EXPECT_EQ(TextOf("HistoryRow0/serial"), "3");

    Tap("HistoryRow0");
    // A step without a total of its own adds up its lines, here 12 + 12.
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(24));
    EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
    Drag({-200, 0}, {-500, 0});
    EXPECT_EQ(TextOf("HistoryStepTitle"), "Bonus");
    Tap("HistoryNextStep");
    // This step brings its own total, which stands in place of its line's 12.
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(7));
    EXPECT_EQ(Sight::Find("HistoryNextStep"), nullptr);
}

}  // namespace
}  // namespace gh
