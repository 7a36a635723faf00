#include "games/slots/PrairieBison/History.h"

#include <gtest/gtest.h>

#include "games/history/HistoryPictures.h"
#include "tests/support/CoreTest.h"

namespace gh::prairie_bison {
namespace {

constexpr std::string_view kCells = "12,12,12,12,12,12,12,12,1,2,3,4,1,2,3,4,5,6,7,8";

HistoryRound Read(std::string_view rest, double totalBet = 0.4) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, rest)});
}

TEST(PrairieBisonHistory, ARespinRoundShowsItsMultiplierAndATotalWithoutABet) {
    const HistoryRound round = Read("1_3_30_0.9_3,2_3_30_0.9_3,;2_1_12_1;;");
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].odds, "30");
    ASSERT_TRUE(spin.total);
    EXPECT_EQ(spin.total->bet, 0);
    EXPECT_DOUBLE_EQ(spin.total->win, 1.8);
    ASSERT_EQ(round.marks.size(), 1u) << "the respin; the multiplier stands on each line";
    EXPECT_EQ(spin.lines[0].label, Phrase("X3"));
    EXPECT_FALSE(round.free);
}

// A line-win entry short of one of its first four values has no row, and the entries after it still do.
TEST(PrairieBisonHistory, AnEntryShortOfItsValuesIsLeftOut) {
    const HistoryStep spin = Read("1_3_30_0.9_,2__30_0.9_,3_3_30_0.5_,;;;").steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[1].win, 0.5);
    ASSERT_TRUE(spin.total);
    EXPECT_DOUBLE_EQ(spin.total->win, 1.4);
}

// A line's multiplier of 2 or more shows with the big-wild mark; the respin part's buffalo then decides the mark.
TEST(PrairieBisonHistory, TheBigWildMarkFollowsTheMultiplierUnlessTheRespinNamesItsBuffalo) {
    struct Case {
        std::string_view times, respin;
        bool marked;
    };
    const Case cases[] = {
        {"3", "", true}, {"", "", false}, {"3", "2_1_11_1", false}, {"", "2_1_12_1", true}, {"1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{};{}", c.times, c.respin));
        const HistoryLine line = Read(fmt::format("1_3_30_0.9_{},;{};;", c.times, c.respin)).steps.at(0).lines.at(0);
        EXPECT_EQ(line.badges, (c.marked ? std::vector<std::string>{"Symbol12"} : std::vector<std::string>{}));
    }
}

// The total's bet reads "-" in a free spin and in a round whose respin part goes on, big wild or not.
TEST(PrairieBisonHistory, FreeSpinsAndRespinsTotalWithoutABet) {
    EXPECT_EQ(Read("1_3_30_0.9_,;1_0_12_1;;").steps.at(0).total->bet, 0);
    EXPECT_EQ(Read("1_3_30_0.9_,;5_1_12_0;;").steps.at(0).total->bet, 0.4);
    EXPECT_EQ(Read("1_3_30_0.9_,;;;3_0").steps.at(0).total->bet, 0.4) << "a free game's opening round";
    EXPECT_TRUE(Read("1_3_30_0.9_,;1_0_12_1;;").marks.empty()) << "no big wild, no respin mark";
    EXPECT_FALSE(Read("1_3_30_0.9_,;1_0_12_1;;").steps.at(0).total->zeroBetShown);
    EXPECT_TRUE(Read("1_3_30_0.9_,;5_1_12_0;;", 0).steps.at(0).total->zeroBetShown)
        << "a round whose respins have ended writes its total bet, 0 as it is";
}

TEST(PrairieBisonHistory, TheJackpotIsARowAndTheFreeGameANote) {
    const HistoryRound round = Read("1_3_40_0.4_,;;52.5;10_4", 0);
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[1].win, 52.5);
    EXPECT_DOUBLE_EQ(spin.total->win, 52.9);
    EXPECT_EQ(spin.title.Str(), "(10-4)") << "the detail's title";
    EXPECT_EQ(round.listNote, "10-4");
    EXPECT_FALSE(round.free) << "the reels' background stays; the frame round the middle reel tells the free spin";
    EXPECT_TRUE(round.marks.empty()) << "a line of multiplier 1 and no respin mark nothing";

    // A round with five full reels and no respin, and a record cut short: no mark, no rows, no total.
    EXPECT_TRUE(Read(";5_1_12_0;;").marks.empty());
    EXPECT_FALSE(Read("1_3").steps.at(0).total);
}

TEST(PrairieBisonHistory, TheGreatBuffaloIsFramedOverTheReelsItHoldsAndTheFreeGamesOverTheMiddleReel) {
    struct Case {
        std::string_view respin, free;
        std::optional<int> reel;  // none: no frame
        int reels;
        std::string mark;
    };
    for (const Case& c : {Case{"3_2_12_1", "", 1, 3, "Symbol12"}, Case{"2_4_11_0", "", 3, 2, ""},
                          Case{"5_1_12_2", "", 0, 5, "Symbol12"}, Case{"2_3_12_1", "10_4", 2, 2, "Symbol12"},
                          Case{"1_3_12_0", "10_4", 2, 1, ""}, Case{"", "10_4", 2, 1, ""},
                          Case{"1_3_12_0", "", std::nullopt, 0, ""}, Case{"", "10_0", std::nullopt, 0, ""}}) {
        const std::string rest = fmt::format(";{};;{}", c.respin, c.free);
        const HistoryRound round = Read(rest);
        const std::vector<HistoryCover>& covers = round.steps.at(0).board.covers;
        if (!c.reel) {
            EXPECT_TRUE(covers.empty()) << rest;
            continue;
        }
        ASSERT_EQ(covers.size(), 1u) << rest;
        EXPECT_EQ(covers[0].reel, *c.reel) << rest;
        EXPECT_EQ(covers[0].reels, c.reels) << rest;
        EXPECT_EQ(covers[0].mark, c.mark) << rest;
        EXPECT_EQ(covers[0].frameColor, c.reels == 1 ? Rgb(0xFFB347) : Rgb(0xE8C07A)) << rest;
    }
}

class PrairieBisonHistoryDrawn : public CoreTest {};

TEST_F(PrairieBisonHistoryDrawn, BonusAndBuffaloBStandOutAndTheListLeavesTheFramedCellsToTheFrame) {
    // Reel 0 of Buffalo_B, a bonus on reel 2, reels 3 and 4 held by the great buffalo.
    const HistoryRound round =
        ReadRecord({.result = "12,12,12,12,1,2,3,4,10,5,6,7,13,13,13,13,13,13,13,13;;2_4_12_1;;"});
    const HistoryBoard& board = round.steps.at(0).board;
    EXPECT_EQ(board.cells.at(0).scale, Vec2(1.3f, 1.3f));
    EXPECT_EQ(board.cells.at(8).scale, Vec2(1.3f, 2));
    EXPECT_EQ(board.cells.at(4).scale, Vec2(1, 1));
    EXPECT_EQ(board.cells.at(12).sprite, "Symbol13") << "the detail shows the cells under the frame";

    Node& area = AddNode(Scenes::Root(), "Area", {}, {600, 400});
    DrawHistoryBoard(area, board);
    const Node& window = area.Child("Board");
    const Node& cover = window.Child("Cover");
    const float side = -window.Child("Cell").position.x / 2;  // the first cell's middle is two cells left of the centre
    EXPECT_NEAR(cover.position.x, side * 1.5f, 0.01) << "over the last two reels";
    EXPECT_NEAR(cover.position.y, 0, 0.01);

    ASSERT_TRUE(round.thumbnail);
    Node& listed = AddNode(Scenes::Root(), "Listed", {}, {600, 400});
    round.thumbnail(listed);
    EXPECT_EQ(listed.Child("Board").ChildCount(), window.ChildCount()) << "the list has the frame too";
}

}  // namespace
}  // namespace gh::prairie_bison
