// Q12Prize's records window, as its player opens it: a page turn writes its number at once.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class Q12PrizeRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Q12Prize");
    }
};

// A page turn writes the new page's number at once; its records follow with the reply.
TEST_F(Q12PrizeRecords, APageTurnWritesItsNumberAtOnce) {
    Records(GameKind::Q12Prize, 60);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(TextOf("HistoryPageText"), "2/2");
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
}

TEST_F(Q12PrizeRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::Q12Prize);
}

TEST_F(Q12PrizeRecords, AHeldBackPageWritesItsNumber) {
    ExpectAHeldBackPageWritesItsNumber(GameKind::Q12Prize);
}

TEST_F(Q12PrizeRecords, TheMarkOverTheTopNeedsMoreThanThreeRows) {
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::Q12Prize);
}

// A line won with the row's bonus has its badge under its picture, which rises over it; the line after it, without one,
// has no badge and its picture sits a little low.
TEST_F(Q12PrizeRecords, ALineBonusBadgeStandsUnderTheLinesPicture) {
    Deal("line-bonus");
    Play();
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::Q12Prize];
    ASSERT_FALSE(records.empty());
    UserGameAccountData& record = records.front();
    std::vector<std::string> parts = Split(record.Result, ';');
    parts.resize(3);
    parts[1] = "2_0_18_0.9_1,5_0_4_0.2_0,";
    record.Result = fmt::format("{};{};{}", parts[0], parts[1], parts[2]);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Tap("HistoryRow0");
    const Node& bonus = WaitFor("HistoryLine0");
    const Node* badge = bonus.FindChild("LineBonusBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->position.y, -39);
    EXPECT_EQ(bonus.size.y, 112) << "the detail's rows stand 112 apart";
    EXPECT_FLOAT_EQ(badge->size.x, 210 * 0.45f);
    EXPECT_FLOAT_EQ(badge->size.y, 51 * 0.45f);
    const Node* path = bonus.FindChild("PayLine2");
    ASSERT_NE(path, nullptr);
    const Node& plain = WaitFor("HistoryLine1");
    EXPECT_EQ(plain.FindChild("LineBonusBadge"), nullptr);
    const Node* plainPath = plain.FindChild("PayLine5");
    ASSERT_NE(plainPath, nullptr);
    EXPECT_NEAR(path->position.y, 11.4f, 0.01f) << "the picture rises over the badge";
    EXPECT_NEAR(plainPath->position.y, -3, 0.01f);
    // The line's square picture is 86 at a scale of 0.8, badge or none.
    for (const Node* picture : {path, plainPath}) EXPECT_NEAR(picture->size.y, 86 * 0.8f, 0.01f);
}

// A whole grid's tier adds a row whose bonus picture stands a little low, wider than it is tall.
TEST_F(Q12PrizeRecords, ATiersBonusPictureHasItsOwnSizeAndPlace) {
    Deal("all-alike-x3");
    Play();
    OpenTheRecords();
    Tap("HistorySearchButton");
    Tap("HistoryRow0");
    WaitFor("HistoryLine0");
    const Node* picture = nullptr;
    for (int index = 0; index < 4 && picture == nullptr; ++index) {
        if (const Node* line = Sight::Find(fmt::format("HistoryLine{}", index)))
            picture = line->FindChild("TierBadge1");
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->position.y, -3.5f);
    EXPECT_FLOAT_EQ(picture->size.x * picture->scale.x, 128 * 0.7f);
    EXPECT_FLOAT_EQ(picture->size.y * picture->scale.y, 73 * 0.7f);
}

TEST_F(Q12PrizeRecords, AWinIsWrittenAsTheOtherAmounts) {
    ExpectAWinIsWrittenAsTheOtherAmounts(GameKind::Q12Prize);
}

// Signed in and seated by the test itself.
class Q12PrizeRecordsFromTheStart : public HistoryWindowTest {};

// Closed while a query is out, the window frees the search; opened again, the query's clock runs on, and the busy tip
// comes once its five seconds are out.
TEST_F(Q12PrizeRecordsFromTheStart, AQueryOutAsTheWindowClosesRunsOnItsClockWhenOpenedAgain) {
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GameKind::Q12Prize, true);
}

TEST_F(Q12PrizeRecords, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::Q12Prize, 125);
}

// A page whose only record the round in play holds back counts as drawn at the page size chosen as it came: turning
// back from it at that size turns the page, writing its number at once, and does not search again from 0/0.
TEST_F(Q12PrizeRecords, AHeldBackPageSetsThePageSizeThePagesTurnAt) {
    const UserAccountData asked = TurnBackFromAHeldBackPageOfAnotherSize(GameKind::Q12Prize);
    EXPECT_EQ(std::tuple(asked.CurrentPage, asked.DataUnitNum), std::tuple(1, 100));
    EXPECT_EQ(TextOf("HistoryPageText"), "1/2") << "a page turn, not a new search";
}

}  // namespace
}  // namespace gh
