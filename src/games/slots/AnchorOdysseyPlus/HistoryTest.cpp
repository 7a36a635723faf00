#include "games/slots/AnchorOdysseyPlus/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "devtools/drive/Sight.h"
#include "engine/Build.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "games/slots/AnchorOdysseyPlus/GridZoom.h"
#include "tests/support/ClientTest.h"

namespace gh::anchor_odyssey_plus {
namespace {

// Watches on the top cells of reels 0, 1 and 2; each fell down its reel to the grid's bottom row.
constexpr std::string_view kCells = "12,2,3,12,5,6,12,8,9,10,11,1,2,3,4";

// At 0.01 a line on 25 lines, a watch game whose grid ended with four rows: on its bottom row, full, 20, 50, a mini
// (odds 10), 10 and a grand (odds 1000), the first three the board's watches; on row 2 a 5, a grand and a 10.
std::string WatchGame(bool bought) {
    return fmt::format("{};1,0,100,1;4_503.45_{}_{}_95;{}", kCells, "1,1,2,1,5,0,0,0,0,0,1,5,1,0,0,0,0,0,0,0",
                       "20,50,10,10,1000,0,0,0,0,0,5,1000,10,0,0,0,0,0,0,0", bought ? "1" : "");
}

HistoryRow Row(std::string result, double totalBet = 0.25) {
    return {.totalBet = totalBet, .result = std::move(result), .bet = "0.01", .lines = "25"};
}

// In the game, whose words the records use.
class AnchorOdysseyPlusHistory : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AnchorOdysseyPlus");
    }
};

// A board watch fell down its reel: it wears what the grid's bottom row holds on that reel, whatever its own row.
TEST_F(AnchorOdysseyPlusHistory, TheWatchesShowTheirCreditsAndFacesOnTheBoard) {
    const HistoryRound round = ReadRecord(Row(WatchGame(false)));
    const std::vector<HistoryCell>& cells = round.steps.front().board.cells;
    EXPECT_EQ(cells[0].sprite, "Symbol12");
    EXPECT_EQ(cells[0].text, "20") << "bets per line, from reel 0's bottom cell, not the row the watch stood on";
    EXPECT_EQ(cells[3].sprite, "Symbol12");
    EXPECT_EQ(cells[3].text, "50");
    EXPECT_EQ(cells[6].sprite, "WatchKind2") << "the mini's face, on reel 2";
    EXPECT_EQ(cells[6].text, "");
    EXPECT_TRUE(round.free) << "a round that opened the watch game";
    EXPECT_EQ(round.listNote, "Bonus Game");
}

// A line award's row shows the line's picture and nothing beside it in the award's cell; an award with a field
// missing, or of a line the game doesn't have, is an empty row.
TEST_F(AnchorOdysseyPlusHistory, ALineAwardShowsOnlyTheLinesPicture) {
    const HistoryRound round = ReadRecord(Row(fmt::format("{};1,0,100,1_2,0,,3_26,0,5,1_0,0,5,1;0;", kCells)));
    const std::vector<HistoryLine>& lines = round.steps.front().lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(lines[0].path.empty()) << "the line's picture";
    EXPECT_TRUE(lines[0].label.IsEmpty()) << "no name of the line beside it";
    EXPECT_EQ(lines[0].odds, "100");
    EXPECT_TRUE(lines[1].blank);
    EXPECT_TRUE(lines[2].blank) << "no line 26";
    EXPECT_TRUE(lines[3].blank) << "no line 0";
}

// A watch game's page in the detail is titled "Bonus Game" as it stands, in Chinese as in English.
TEST_F(AnchorOdysseyPlusHistory, AWatchGamesPageIsTitledBonusGameInEveryLanguage) {
    for (const TargetLanguage language : {TargetLanguage::Chinese_Simple, TargetLanguage::English}) {
        Localization().currentLanguage = language;
        const HistoryRound round = ReadRecord(Row(WatchGame(false)));
        ASSERT_EQ(round.steps.size(), 2u);
        EXPECT_EQ(round.steps[1].title.Str(), "Bonus Game");
    }
}

// The second page: the grid as it ended, one row taller for its full bottom row, with a gap where no watch was caught;
// the credits in one row at the lines' bet, each jackpot with its count; the game's total, with no bet. The first page
// keeps its lines and their total.
TEST_F(AnchorOdysseyPlusHistory, AWatchGamesPageHasItsGridARowForEachKindAndTheGamesTotal) {
    const int kept = std::exchange(Room().IndepGameBetMulti, 100);
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        const HistoryRound round = ReadRecord(Row(WatchGame(bought), bought ? 25 : 0.25));
        ASSERT_EQ(round.steps.size(), 2u);
        EXPECT_EQ(round.marks.size(), bought ? 1u : 0u);
        const HistoryStep& main = round.steps[0];
        ASSERT_EQ(main.lines.size(), 1u);
        if (bought) {
            ASSERT_TRUE(main.total.has_value());
            EXPECT_DOUBLE_EQ(main.total->bet, 0.25) << "the bet played, not the price";
            EXPECT_DOUBLE_EQ(main.total->win, 1);
        } else {
            EXPECT_FALSE(main.total.has_value()) << "the record's bet and the lines' win";
        }

        const HistoryStep& page = round.steps[1];
        EXPECT_EQ(page.board.heights, std::vector<int>(5, 4));
        ASSERT_EQ(page.board.cells.size(), 20u);
        // Reel 0 from the top: row 3 empty, row 2 the board's 5, row 1 empty, row 0 the 20.
        EXPECT_EQ(page.board.cells[0].sprite, "");
        EXPECT_EQ(page.board.cells[1].text, "5");
        EXPECT_EQ(page.board.cells[2].sprite, "");
        EXPECT_EQ(page.board.cells[3].text, "20");
        EXPECT_EQ(page.board.cells[5].sprite, "WatchKind5");
        EXPECT_EQ(page.board.cells[11].sprite, "WatchKind2") << "reel 2's bottom: the mini";

        ASSERT_EQ(page.lines.size(), 3u);
        const HistoryLine& credits = page.lines[0];
        EXPECT_EQ(credits.icon, "Symbol12");
        EXPECT_EQ(credits.odds, "95") << "5 + 10 + 20 + 50 + 10 bets per line";
        EXPECT_EQ(credits.bet, 0.01);
        EXPECT_NEAR(*credits.win, 0.95, 1e-9);
        EXPECT_EQ(page.lines[1].icon, "WatchKind2");
        EXPECT_EQ(page.lines[1].label.Str(), "X1");
        EXPECT_EQ(page.lines[1].odds, "10");
        EXPECT_FALSE(page.lines[1].bet.has_value());
        EXPECT_NEAR(*page.lines[1].win, 2.5, 1e-9) << "0.01 x 1 x 10 x 25";
        EXPECT_EQ(page.lines[2].label.Str(), "X2");
        EXPECT_EQ(page.lines[2].odds, "1000");
        EXPECT_NEAR(*page.lines[2].win, 500, 1e-9);
        ASSERT_TRUE(page.total.has_value());
        EXPECT_EQ(page.total->bet, 0) << "no bet: it reads \"-\"";
        EXPECT_DOUBLE_EQ(page.total->win, 503.45);
    }
    Room().IndepGameBetMulti = kept;
}

// The grid's button zooms it over the page in a quarter of a second, and a tap on the zoomed grid zooms it back; a tap
// on it while it moves turns it back from where it stands, in that part of the time. Around the zoomed grid the page
// keeps its controls: nothing unseen lies over them.
TEST_F(AnchorOdysseyPlusHistory, TheWatchGamesGridZoomsOverThePageAndBack) {
    const HistoryRound round = ReadRecord(Row(WatchGame(false)));
    ASSERT_TRUE(round.steps[1].picture);
    Node& page = AddCanvas(Scenes::Root(), "Page", SortingLayer::Interact, GameHistory::kSortingOrder);
    page.size = {1300, 630};
    Node& area = AddNode(page, "HistoryBoard", {-330, 0}, {610, 440});
    int elsewhere = 0;
    look::AddIconButton(page, "Elsewhere", "Icon_Right", {600, -280}, 54).onClick.Subscribe(page, [&] { ++elsewhere; });
    round.steps[1].picture(area);
    GridZoom& zoom = page.Child("HistoryZoomGrid").Get<GridZoom>();
    EXPECT_FLOAT_EQ(zoom.Scale(), zoom.FormalScale());
    EXPECT_GT(zoom.ZoomedScale(), 1.2f * zoom.FormalScale());
    EXPECT_EQ(Sight::FindTappable("HistoryZoomGrid"), nullptr) << "drawn in its page it takes no tap";

    Tap("HistoryZoomButton");
    Wait(GridZoom::kSeconds / 2);
    EXPECT_TRUE(zoom.Moving());
    EXPECT_EQ(Sight::Find("HistoryZoomButton"), nullptr) << "hidden as it zooms in";
    Wait(GridZoom::kSeconds / 2 + 0.05);
    EXPECT_FALSE(zoom.Moving());
    EXPECT_TRUE(zoom.Extended());
    EXPECT_FLOAT_EQ(zoom.Scale(), zoom.ZoomedScale());
    Tap("Elsewhere");
    EXPECT_EQ(elsewhere, 1) << "the page's controls beside the zoomed grid still work";
    EXPECT_TRUE(zoom.Extended()) << "and leave it zoomed";

    Tap("HistoryZoomGrid");
    Wait(GridZoom::kSeconds / 2);
    const float halfway = zoom.Scale();
    EXPECT_LT(halfway, zoom.ZoomedScale());
    EXPECT_GT(halfway, zoom.FormalScale());
    Tap("HistoryZoomGrid");
    Wait(GridZoom::kSeconds / 2 - 0.05);
    EXPECT_TRUE(zoom.Moving()) << "back from halfway, in half the time";
    Wait(0.1);
    EXPECT_FALSE(zoom.Moving());
    EXPECT_FLOAT_EQ(zoom.Scale(), zoom.ZoomedScale());

    Tap("HistoryZoomGrid");
    Wait(GridZoom::kSeconds + 0.05);
    EXPECT_FLOAT_EQ(zoom.Scale(), zoom.FormalScale());
    EXPECT_FALSE(zoom.Extended());
    EXPECT_EQ(Sight::FindTappable("HistoryZoomGrid"), nullptr);
    EXPECT_NE(Sight::FindTappable("HistoryZoomButton"), nullptr);

    // Stopped before it has moved at all, it stays as it was.
    zoom.Press();
    zoom.Press();
    Wait(GridZoom::kSeconds + 0.05);
    EXPECT_FALSE(zoom.Extended());
    EXPECT_FLOAT_EQ(zoom.Scale(), zoom.FormalScale());
    EXPECT_EQ(Sight::FindTappable("HistoryZoomGrid"), nullptr);
    EXPECT_NE(Sight::FindTappable("HistoryZoomButton"), nullptr);
}

// In the window the watch game's page lies beside the first. A drag let go short of halfway glides back, one let go
// past it glides on; the zoom button shows only once the view rests on that page, and goes as a drag begins. While the
// grid is zoomed the view takes no drag; the arrow takes it back, and the button goes when it lands.
TEST_F(AnchorOdysseyPlusHistory, TheWatchGamesPageIsDraggedToAndItsZoomButtonWaitsForTheViewToRest) {
    Play();
    Server().account().history[GameKind::AnchorOdysseyPlus].front().Result = WatchGame(false);
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    SnapPager& pager = *Scenes::Find<SnapPager>();
    ASSERT_EQ(pager.Pages(), 2);
    const Node& zoom = pager.content->Child("HistoryPage1/HistoryBoard/HistoryZoomButton");
    const auto glide = [&] {
        for (int frame = 0; pager.Gliding() && frame < 200; ++frame) {
            EXPECT_FALSE(zoom.ActiveSelf()) << "while it glides, at " << pager.NormalizedPosition().x;
            Frame();
        }
    };
    EXPECT_FALSE(zoom.ActiveSelf());
    EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
    const float half = pager.GetNode().size.x / 2;

    Drag({0.4f * half, -60}, {-0.4f * half, -60});
    glide();
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0) << "short of halfway: back";
    EXPECT_FALSE(zoom.ActiveSelf());

    Drag({0.6f * half, -60}, {-0.6f * half, -60});
    EXPECT_TRUE(pager.Gliding());
    EXPECT_NE(Sight::Find("HistoryPreviousStep"), nullptr);
    glide();
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 1);
    EXPECT_NE(Sight::FindTappable("HistoryZoomButton"), nullptr) << "at rest on the watch game's page";

    Input::InjectPointerDown({0, -60});
    for (const float x : {30.f, 60.f, 80.f}) {
        Frame();
        Input::InjectPointerMove({x, -60});
    }
    Frame();
    EXPECT_FALSE(zoom.ActiveSelf()) << "gone as the drag begins";
    Input::InjectPointerUp({80, -60});
    Frame();
    glide();
    EXPECT_NE(Sight::FindTappable("HistoryZoomButton"), nullptr);

    Tap("HistoryZoomButton");
    Wait(GridZoom::kSeconds + 0.05);
    EXPECT_FALSE(pager.horizontal);
    Drag({-0.6f * half, -60}, {0.6f * half, -60});
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 1) << "the view keeps still under the zoomed grid";
    // Which no view takes, the drag is a tap on the grid: it zooms back, and the view takes drags again.
    Wait(GridZoom::kSeconds + 0.05);
    const GridZoom& grid = *Scenes::Find<GridZoom>();
    EXPECT_FALSE(grid.Extended());
    EXPECT_TRUE(pager.horizontal);

    Tap("HistoryPreviousStep");
    EXPECT_TRUE(zoom.ActiveSelf()) << "an arrow's glide leaves it until it lands";
    for (int frame = 0; pager.Gliding() && frame < 200; ++frame) Frame();
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0);
    EXPECT_FALSE(zoom.ActiveSelf());

    // Zoomed, the grid leaves the arrows beside it in reach; it stands on the detail, still as the view turns under
    // it, and goes back to its page as it is zoomed out.
    Tap("HistoryNextStep");
    glide();
    Tap("HistoryZoomButton");
    Wait(GridZoom::kSeconds + 0.05);
    const Vec3 zoomed = grid.GetNode().WorldPosition();
    ASSERT_NE(Sight::FindTappable("HistoryPreviousStep"), nullptr);
    Tap("HistoryPreviousStep");
    for (int frame = 0; pager.Gliding() && frame < 200; ++frame) Frame();
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0);
    EXPECT_TRUE(grid.Extended());
    EXPECT_EQ(grid.GetNode().WorldPosition(), zoomed);
    Tap("HistoryZoomGrid");
    Wait(GridZoom::kSeconds + 0.05);
    EXPECT_FALSE(grid.Extended());
    EXPECT_EQ(grid.GetNode().Parent(), &pager.content->Child("HistoryPage1"));
    EXPECT_TRUE(pager.horizontal);
}

// A watch game's detail has two buttons beside its arrows: the bonus game's draws its page again where the view
// stands, its grid back in the page as it first showed and the view free to take drags; the main game's draws the
// whole detail again, back on its first page. A plain round has neither.
TEST_F(AnchorOdysseyPlusHistory, TheWatchGamesDetailDrawsEitherPageAgain) {
    Play();
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::AnchorOdysseyPlus];
    records.front().Result = WatchGame(false);
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    const auto pager = [] { return Scenes::Find<SnapPager>(); };
    const Node& page = *Scenes::FindNode("HistoryDetail/Body/Page");
    EXPECT_EQ(TextOf("HistoryFirstPageButton"), "Main Game");
    EXPECT_EQ(TextOf("HistoryLastPageButton"), "Bonus Game");
    Tap("HistoryNextStep");
    for (int frame = 0; pager()->Gliding() && frame < 200; ++frame) Frame();
    Tap("HistoryZoomButton");
    Wait(GridZoom::kSeconds + 0.05);
    const Ref<GridZoom> zoomed = *Scenes::Find<GridZoom>();
    ASSERT_TRUE(zoomed->Extended());
    ASSERT_FALSE(pager()->horizontal);

    // Under the zoomed grid, as the scene's own button would be pressed.
    Scenes::FindNode("HistoryLastPageButton")->Get<Button>().onClick.Raise();
    Frame();
    Frame();
    EXPECT_FALSE(zoomed) << "the zoomed grid goes with the page it came from";
    const GridZoom& grid = *Scenes::Find<GridZoom>();
    EXPECT_FALSE(grid.Extended());
    EXPECT_FLOAT_EQ(grid.Scale(), grid.FormalScale());
    EXPECT_EQ(grid.GetNode().Parent(), &pager()->content->Child("HistoryPage1"));
    EXPECT_TRUE(pager()->horizontal);
    EXPECT_FLOAT_EQ(pager()->NormalizedPosition().x, 1) << "where the view stands";
    EXPECT_NE(Sight::FindTappable("HistoryZoomButton"), nullptr) << "at rest on its page";

    Tap("HistoryFirstPageButton");
    Frame();
    Frame();
    EXPECT_NE(Scenes::FindNode("HistoryDetail/Body/Page"), &page) << "drawn again";
    EXPECT_EQ(pager()->Pages(), 2);
    EXPECT_FLOAT_EQ(pager()->NormalizedPosition().x, 0);
    EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
    EXPECT_NE(Sight::FindTappable("HistoryNextStep"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryZoomButton"), nullptr);

    Tap("HistoryDetailCloseButton");
    records.front().Result = fmt::format("{};1,0,100,1;2_1_5_2_10;", kCells);
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(Sight::Find("HistoryFirstPageButton"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryLastPageButton"), nullptr);
}

TEST_F(AnchorOdysseyPlusHistory, AKindOrARowCountTheGameDoesntKnowShowsABareWatchAndNoRow) {
    const HistoryRound round = ReadRecord(Row(fmt::format("{};;9_0.15_9,1,1_5,10,5_15;", kCells)));
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[1].board.cells.size(), 30u) << "no more than six rows";
    EXPECT_EQ(round.steps[1].board.cells[5].sprite, "Symbol12") << "reel 0's bottom, kind 9";
    EXPECT_EQ(round.steps[1].board.cells[5].text, "");
    ASSERT_EQ(round.steps[1].lines.size(), 1u);
    EXPECT_EQ(round.steps[1].lines[0].odds, "15") << "the two credits only";
    EXPECT_EQ(round.steps[0].board.cells[0].text, "") << "a board's watch that the grid lacks";
    EXPECT_TRUE(round.marks.empty());
}

// A round without the watch game: its watches' kinds and values in cell order, and its lines; an award with an empty
// field is an empty row that adds nothing.
TEST_F(AnchorOdysseyPlusHistory, ARoundWithoutTheWatchGameIsOneBoard) {
    const HistoryRound round = ReadRecord(Row(fmt::format("{};1,0,100,1_2,,5,0.05;2_1_5_2_10;", kCells)));
    ASSERT_EQ(round.steps.size(), 1u);
    EXPECT_EQ(round.steps[0].board.cells[0].text, "5");
    EXPECT_EQ(round.steps[0].board.cells[3].sprite, "WatchKind2");
    EXPECT_EQ(round.steps[0].board.cells[6].text, "") << "the third watch has no fields";
    ASSERT_EQ(round.steps[0].lines.size(), 2u);
    EXPECT_EQ(round.steps[0].lines[0].odds, "100");
    EXPECT_FALSE(round.steps[0].lines[0].blank);
    EXPECT_FALSE(round.steps[0].lines[1].win.has_value());
    EXPECT_TRUE(round.steps[0].lines[1].blank) << "nothing written in it, not even a dash";
    EXPECT_FALSE(round.free);
}

// A line's odds are written as the whole number they are, however the record writes them.
TEST_F(AnchorOdysseyPlusHistory, ALinesOddsAreWrittenAsAWholeNumber) {
    const HistoryRound round = ReadRecord(Row(fmt::format("{};1,0,0100,1_2,0,05,0.05;2_1_5_2_10;", kCells)));
    ASSERT_EQ(round.steps[0].lines.size(), 2u);
    EXPECT_EQ(round.steps[0].lines[0].odds, "100");
    EXPECT_EQ(round.steps[0].lines[1].odds, "5");
}

// The list's board: the usual plate for a plain round, the free game's for a watch game, and one of its own for a
// bought watch game, which is all the list says of the purchase: its mark is the detail's.
TEST_F(AnchorOdysseyPlusHistory, ABoughtWatchGamesBoardHasAPlateOfItsOwn) {
    const HistoryRound plain = ReadRecord(Row(fmt::format("{};;2_1_5_2_10;", kCells)));
    const HistoryRound won = ReadRecord(Row(WatchGame(false)));
    const HistoryRound bought = ReadRecord(Row(WatchGame(true)));
    EXPECT_FALSE(plain.free);
    EXPECT_TRUE(won.free);
    EXPECT_FALSE(won.steps[0].board.freePlate);
    EXPECT_TRUE(bought.free);
    ASSERT_TRUE(bought.steps[0].board.freePlate);
    EXPECT_TRUE(bought.marksInDetail);

    Node& area = AddNode(Scenes::Root(), "Area", {}, {300, 200});
    DrawHistoryBoard(area, won.steps[0].board, won.free);
    DrawHistoryBoard(area, bought.steps[0].board, bought.free);
    EXPECT_NE(area.Child(0).color, area.Child(1).color);
}

}  // namespace
}  // namespace gh::anchor_odyssey_plus
