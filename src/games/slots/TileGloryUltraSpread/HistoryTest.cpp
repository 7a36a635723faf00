// Records as the server writes them, read as the history window shows them.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Build.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "games/slots/TileCascade/Scene.h"
#include "games/slots/TileGloryUltraSpread/Manager.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::tile_glory {
namespace {

using testing::ElementsAre;

std::string Board(const std::string& first) {
    std::string board = first;
    for (int cell = 1; cell < 23; ++cell) {
        board += ",1";
    }
    return board;
}

// A tile that the game doesn't know draws nothing; a key that is no whole number is the super scatters' prize.
TEST(TileGloryUltraSpreadHistory, ReadsStepsPrizesAndUnknownTiles) {
    HistoryRow row{.totalBet = 0.2,
                   .result = Board("99") + "!1!91_0.9_1_0.18,SS3_5000_1_1000;" + Board("21") + "!2!;1_14_3",
                   .bet = "0.2"};
    const HistoryRound round = tile_cascade::ReadRecord(row, GloryEdition());
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[0].board.cells[0].sprite, "");
    EXPECT_EQ(round.steps[1].board.cells[0].sprite, "Symbol21");
    ASSERT_EQ(round.steps[0].lines.size(), 2u);
    // A way's tile is the records' own picture, not the reels'.
    EXPECT_EQ(round.steps[0].lines[0].icon, "RecordTile9");
    EXPECT_EQ(round.steps[0].lines[1].icon, "RecordTile21");
    EXPECT_EQ(round.steps[0].lines[1].label.Str(), "X 3");
    EXPECT_EQ(round.steps[0].lines[1].count.Str(), "NUM = 1");
    // A free game's counts stand before the step's number in the detail's title, and beside the list's thumbnail.
    EXPECT_EQ(round.steps[0].title.Str(), "(14-3)");
    EXPECT_EQ(round.steps[1].title.Str(), "(14-3)R-1");
    EXPECT_FLOAT_EQ(round.steps[1].titleScale, 40.f / 30.f) << "written at 40 points";
    EXPECT_TRUE(round.free);
    EXPECT_EQ(round.note, "");
    EXPECT_EQ(round.listNote, "(14-3)");
    EXPECT_TRUE(round.stepsUnnumbered);
    EXPECT_EQ(round.steps[0].total->bet, 0);
}

// A round of mode 2 is marked with the ingot, in the list and the detail, where any other free game's has no mark; the
// extra bet keeps its own mark.
TEST(TileGloryUltraSpreadHistory, ModeTwoShowsTheIngotMark) {
    const std::string steps = Board("9") + "!1!;";
    for (const auto& [mode, ingot] :
         {std::pair("2_10_3", true), std::pair("1_10_3", false), std::pair("0_0_0", false)}) {
        const HistoryRound round = tile_cascade::ReadRecord({.result = steps + mode, .extraInfo = "1"}, GloryEdition());
        EXPECT_EQ(round.markPictures, ingot ? std::vector<std::string>{"Symbol10"} : std::vector<std::string>{})
            << mode;
        ASSERT_EQ(round.marks.size(), 1u) << mode;
        EXPECT_EQ(round.marks[0], Tr("history.extraBet")) << mode;
    }
}

// Five winning steps and the last board, under each kind of round: the multiplier shows by the step, beside its title
// and after each way, and not on the first step unless a free game's spin has been played.
TEST(TileGloryUltraSpreadHistory, StepsShowTheirMultiplierByTheKindOfRound) {
    std::string cascade;
    for (int step = 0; step < 5; ++step) {
        cascade += Board("9") + "!" + std::to_string(step + 1) + "!91_0.9_1_0.18;";
    }
    cascade += Board("9") + "!5!;";
    struct Case {
        std::string mode;
        std::vector<std::string> badges;
    };
    const Case cases[] = {
        {"0_0_0", {"", "Multiple2", "Multiple3", "Multiple5", "Multiple5", ""}},
        {"1_10_0", {"", "Multiple2", "Multiple3", "Multiple5", "Multiple5", ""}},  // the spin that won the free game
        {"1_10_3", {"Multiple2", "Multiple4", "Multiple6", "Multiple10", "Multiple10", ""}},
        {"2_10_1", {"Multiple2", "Multiple4", "Multiple6", "Multiple10", "Multiple10", ""}},
    };
    for (const Case& c : cases) {
        const HistoryRound round = tile_cascade::ReadRecord({.result = cascade + c.mode, .bet = "1"}, GloryEdition());
        ASSERT_EQ(round.steps.size(), 6u);
        std::vector<std::string> titles;
        std::vector<std::string> lines;
        for (const HistoryStep& step : round.steps) {
            titles.push_back(step.badge);
            lines.push_back(step.lines.empty() || step.lines[0].badges.empty() ? "" : step.lines[0].badges[0]);
        }
        EXPECT_EQ(titles, c.badges) << c.mode;
        EXPECT_EQ(lines, c.badges) << c.mode;
    }
}

// The records name a scatter's win by 13 and a super scatter's by 14. A step that the super scatters pay shows no
// multiplier and no total.
TEST(TileGloryUltraSpreadHistory, ScatterKeysAndASuperPrize) {
    HistoryRow row{.totalBet = 2,
                   .result = Board("9") + "!2!91_0.9_1_1.8,134_0_1_0;" + Board("9") + "!3!143_5000_1_10000;1_10_3",
                   .bet = "2"};
    const HistoryRound round = tile_cascade::ReadRecord(row, GloryEdition());
    ASSERT_EQ(round.steps.size(), 2u);
    const HistoryStep& paid = round.steps[0];
    ASSERT_EQ(paid.lines.size(), 2u);
    EXPECT_EQ(paid.lines[1].icon, "RecordTile20");
    EXPECT_EQ(paid.lines[1].label.Str(), "X 4");
    EXPECT_FLOAT_EQ(paid.lines[1].iconScale, 0.9f) << "a way's tile is drawn smaller than a super scatter's";
    EXPECT_EQ(paid.badge, "Multiple2");
    EXPECT_FALSE(paid.untotalled);

    const HistoryStep& super = round.steps[1];
    ASSERT_EQ(super.lines.size(), 1u);
    EXPECT_EQ(super.lines[0].icon, "RecordTile21");
    EXPECT_EQ(super.lines[0].label.Str(), "X 3");
    EXPECT_FLOAT_EQ(super.lines[0].iconScale, 1);
    EXPECT_THAT(super.lines[0].badges, testing::IsEmpty());
    EXPECT_EQ(super.badge, "");
    EXPECT_TRUE(super.untotalled);

    // A step whose wins come to nothing has no total line either.
    row.result = Board("9") + "!1!134_0_1_0;" + Board("9") + "!1!;0_0_0";
    const HistoryRound nothing = tile_cascade::ReadRecord(row, GloryEdition());
    ASSERT_EQ(nothing.steps.at(0).lines.size(), 1u);
    EXPECT_TRUE(nothing.steps[0].untotalled);
}

class TileGloryUltraSpreadHistoryWindow : public HistoryWindowTest {};

// An ordinary spin's thumbnail is the first board as large as it fits; a free game's is drawn smaller.
TEST_F(TileGloryUltraSpreadHistoryWindow, AFreeSpinsThumbnailIsSmaller) {
    SignIn();
    const std::string steps = Board("9") + "!1!91_0.9_1_0.18;" + Board("9") + "!2!;";
    EXPECT_FALSE(tile_cascade::ReadRecord({.result = steps + "0_0_0"}, GloryEdition()).thumbnail);
    const HistoryRound free = tile_cascade::ReadRecord({.result = steps + "2_10_3"}, GloryEdition());
    ASSERT_TRUE(free.thumbnail);
    Node& area = AddNode(Scenes::Root(), "Thumbnail", {}, {220, 110});
    free.thumbnail(area);
    const Node* smaller = area.FindChild("Smaller");
    ASSERT_NE(smaller, nullptr);
    EXPECT_FLOAT_EQ(smaller->size.x, 200);
    EXPECT_FLOAT_EQ(smaller->size.y, 100);
}

// The detail writes the step's multiplier after its title, and leaves the total out of the super scatters' step.
TEST_F(TileGloryUltraSpreadHistoryWindow, TheDetailShowsTheStepsBadgeAndNoTotalForASuperPrize) {
    SignIn();
    Enter("TileGloryUltraSpread");
    Play();
    UserGameAccountData& record = Server().account().history[GameKind::TileGloryUltraSpread].front();
    record.Result =
        Board("9") + "!1!91_0.9_1_0.18;" + Board("9") + "!2!91_0.9_1_0.36;" + Board("1") + "!3!SS3_5000_1_10000;0_0_0";
    if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(Sight::Find("Multiple1"), nullptr);
    EXPECT_NE(Sight::Find("HistoryTotal"), nullptr);
    Tap("HistoryNextStep");
    EXPECT_EQ(TextOf("HistoryStepTitle"), "R-1");
    EXPECT_NE(Sight::Find("Page/Multiple2"), nullptr);
    EXPECT_NE(Sight::Find("HistoryTotal"), nullptr);
    // A way's tile stands at nine tenths of its picture's own size.
    const Node* tile = Sight::Find("HistoryLine0/RecordTile9");
    ASSERT_NE(tile, nullptr);
    const Vec2 own = TryFindSprite("RecordTile9").size;
    const float fitted = std::min(tile->size.x / own.x, tile->size.y / own.y);
    EXPECT_NEAR(fitted * tile->scale.y, 0.9f, 0.001f);
    // The badges stand at their picture's own size, beside the title and after the way alike.
    const Vec2 native = TryFindSprite("Multiple2").size;
    ASSERT_GT(native.x, 0);
    for (const char* badge : {"Page/Multiple2", "HistoryLine0/Multiple2"}) {
        const Node* picture = Sight::Find(badge);
        ASSERT_NE(picture, nullptr) << badge;
        EXPECT_EQ(picture->size * picture->scale.XY(), native) << badge;
        EXPECT_FALSE(picture->Get<Image>().preserveAspect) << badge;
    }
    Tap("HistoryNextStep");
    EXPECT_EQ(TextOf("HistoryStepTitle"), "R-2");
    EXPECT_NE(Sight::Find("HistoryLine0"), nullptr);
    EXPECT_EQ(Sight::Find("Page/Multiple3"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryTotal"), nullptr);
}

// Opening and closing put the picked dates back to today, and both drop-downs back to their first choices.
TEST_F(TileGloryUltraSpreadHistoryWindow, OpeningAndClosingPutTheDatesAndTheDropDownsBack) {
    SignIn();
    Enter("TileGloryUltraSpread");
    ExpectOpeningPutsPickedDatesBackToToday();
    PickFiltersAndOpenAgain();
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 0);
    const UserAccountData asked = AskedQuery();
    EXPECT_EQ(asked.StartTime, Time::Date().Format("yyyy/MM/dd"));
    EXPECT_EQ(asked.DataUnitNum, 50);
}

// A query goes unanswered: the window shows no loading tip meanwhile and no busy tip after, and searches again once the
// five seconds are over; a late reply is still drawn.
TEST_F(TileGloryUltraSpreadHistoryWindow, WaitsForARecordWithoutATip) {
    SignIn();
    Enter("TileGloryUltraSpread");
    Play();
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(1);
    EXPECT_FALSE(Sys().IsLoadTipShown());
    Wait(4.2);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
}

// Closed while a query is out, the window stays busy for the rest of the query's five seconds, which count only
// while it is open; then it searches again, without a word.
TEST_F(TileGloryUltraSpreadHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusySilently) {
    SignIn();
    Enter("TileGloryUltraSpread");
    Play();
    const auto asked = [this] { return Server().Requests(OperationCode::GetUserAccountData).size(); };
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(2);
    Tap("HistoryCloseButton");
    EXPECT_TRUE(HistoryPage::Get().SearchType);
    Wait(4);
    OpenTheRecords();
    const std::size_t before = asked();
    Tap("HistorySearchButton");
    Wait(2);
    EXPECT_EQ(asked(), before) << "still busy";
    Wait(1.2);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
}

TEST_F(TileGloryUltraSpreadHistoryWindow, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    SignIn();
    Enter("TileGloryUltraSpread");
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::TileGloryUltraSpread);
}

// The window is made as it first opens, and so forgets that a round is in play: that round's record is listed.
TEST_F(TileGloryUltraSpreadHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    SignIn();
    Enter("TileGloryUltraSpread");
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::TileGloryUltraSpread);
}

TEST_F(TileGloryUltraSpreadHistoryWindow, RowsStand125ApartAndTheMarkOverTheTopNeedsMoreThanThreeRows) {
    SignIn();
    Enter("TileGloryUltraSpread");
    ExpectRowsStand125ApartAndAHeldBackRecordLeaves55(GameKind::TileGloryUltraSpread);
    Tap("HistoryCloseButton");
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::TileGloryUltraSpread);
}

// The marks wait for the records of the last reply that came, one that came while the window was closed included.
TEST_F(TileGloryUltraSpreadHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    SignIn();
    Enter("TileGloryUltraSpread");
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::TileGloryUltraSpread);
}

// A reply is drawn at the page size in force as it comes, and the pages turn at the size drawn, from an empty page too.
TEST_F(TileGloryUltraSpreadHistoryWindow, PagesGoByTheSizeInForceAsTheReplyComes) {
    SignIn();
    Enter("TileGloryUltraSpread");
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::TileGloryUltraSpread, 125);
    Tap("HistoryCloseButton");
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::TileGloryUltraSpread);
}

// The reset button puts both drop-downs back to their first entries; the dates go back to today only with a period
// that was not already today's, so dates picked under today's period stay.
TEST_F(TileGloryUltraSpreadHistoryWindow, TheResetButtonKeepsDatesPickedUnderTodaysPeriod) {
    SignIn();
    Enter("TileGloryUltraSpread");
    OpenTheRecords();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
}

}  // namespace
}  // namespace gh::tile_glory
