#include "games/slots/GalleryCaper2/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"

#include "games/slots/GalleryCaper2/Rules.h"

namespace gh::gallery_caper2 {
namespace {

// Three boards: the spin's, with a strongroom of 1.5 and one of 1.4 at a line bet of 0.5, and two respin boards.
std::string Boards(int count) {
    std::vector<int> ids(static_cast<std::size_t>(count) * 25, 5);
    ids[3] = Strongroom;
    ids[8] = Strongroom;
    if (count > 1) {
        ids[25 + 4] = BlueHeist;
        ids[25 + 9] = Strongroom;
    }
    return fmt::format("{}", fmt::join(ids, ","));
}

std::string Credits(int count) {
    std::vector<std::string> credits(static_cast<std::size_t>(count) * 25, "0");
    credits[3] = "1.5";
    credits[8] = "1.4";
    if (count > 1) credits[25 + 9] = "123456.5";
    return fmt::format("{}", fmt::join(credits, ","));
}

HistoryRound Read(int boards, std::string_view awards, std::string_view freeGame) {
    return ReadRecord(
        {.result = fmt::format("{};{};{};{}", Boards(boards), Credits(boards), awards, freeGame), .bet = "0.5"});
}

TEST(GalleryCaper2History, EachRespinBoardIsAPageUnderTheSameAwards) {
    const HistoryRound round = Read(3, "7_55_5_2.5,51_161_3_6,52_181_4_4,", "1_3_8");
    ASSERT_EQ(round.steps.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        const HistoryStep& step = round.steps[page];
        EXPECT_EQ(step.title.Str(), fmt::format("(3-8)(R-{})", page));
        ASSERT_EQ(step.lines.size(), 3u) << "page " << page;
        EXPECT_EQ(step.lines[0].path, RowsOf(heist::kGrid, heist::kLines.at(6)));
        EXPECT_TRUE(step.lines[0].label.IsEmpty()) << "the line's picture alone, with no caption";
        EXPECT_EQ(step.lines[0].bet, 0.5);
        EXPECT_EQ(step.lines[0].odds, "5");
        EXPECT_EQ(step.lines[0].win, 2.5);
        EXPECT_EQ(step.lines[1].icon, "Symbol13");
        EXPECT_FALSE(step.lines[1].bet) << "a thief's take has no bet";
        EXPECT_EQ(step.lines[1].odds, "3");
        EXPECT_EQ(step.lines[2].icon, "Symbol14");
        EXPECT_EQ(step.lines[2].win, 4);
        // In the detail's room of 86 x 58 for a picture: a line 75 square, a thief 128 square, each from its left.
        EXPECT_FLOAT_EQ(step.lines[0].iconScale * 58, 75);
        EXPECT_FLOAT_EQ(step.lines[1].iconScale * 58, 128);
        EXPECT_FLOAT_EQ(step.lines[2].iconScale * 58, 128);
        EXPECT_FLOAT_EQ(step.lines[1].iconShift.x, (128 - 86) / 2.f);
    }
    // The spin's board is bright; on the respin boards only the thieves and the strongrooms are, the others grey at
    // full opacity.
    for (const HistoryCell& cell : round.steps[0].board.cells) {
        EXPECT_FALSE(cell.dim);
        EXPECT_FALSE(cell.tint);
    }
    const std::vector<HistoryCell>& respin = round.steps[1].board.cells;
    EXPECT_FALSE(respin[0].dim) << "not see-through";
    EXPECT_EQ(respin[0].tint, Gray(0.5f));
    EXPECT_FALSE(respin[4].tint);
    EXPECT_FALSE(respin[9].tint);
}

// A credit of three line bets or more is written in gold, a smaller one in silver; a long one narrower. Both stand left
// of the cell's middle, 12.25 of the detail's cells of 88, a long one 9.11.
TEST(GalleryCaper2History, ACellsCreditIsGoldFromThreeLineBets) {
    const HistoryRound round = Read(2, "", "");
    const std::vector<HistoryCell>& cells = round.steps[0].board.cells;
    EXPECT_FALSE(cells[3].textColor) << "gold";
    EXPECT_TRUE(cells[8].textColor) << "silver";
    EXPECT_FALSE(cells[3].text.empty());
    EXPECT_TRUE(cells[0].text.empty());
    EXPECT_EQ(cells[3].textWidth, 1);
    EXPECT_FLOAT_EQ(round.steps[1].board.cells[9].textWidth, 0.5f / 0.7f);
    EXPECT_EQ(round.steps[1].board.cells[9].textScale, 1) << "narrower at its height";
    EXPECT_FLOAT_EQ(cells[3].textAcross * 88, -12.25f);
    EXPECT_FLOAT_EQ(cells[8].textAcross * 88, -12.25f);
    EXPECT_FLOAT_EQ(round.steps[1].board.cells[9].textAcross * 88, -9.11f);
    EXPECT_EQ(cells[0].textAcross, 0) << "a cell without a credit";
    EXPECT_TRUE(round.note.empty());
    EXPECT_TRUE(round.steps[0].lines.empty());
}

// Each page is labelled by itself: a free spin's place, then the board's number when it respins. The list's row shows
// the place alone, and the detail writes it nowhere but in the labels.
TEST(GalleryCaper2History, EachPageIsLabelledWithTheFreeSpinsPlaceAndItsBoard) {
    struct Case {
        int boards;
        std::string_view freeGame;
        std::vector<std::string> titles;
        std::string_view listNote;
    };
    const Case cases[] = {
        {1, "", {""}, ""},
        {1, "1_3_8", {"(3-8)"}, "(3-8)"},
        {3, "", {"(R-0)", "(R-1)", "(R-2)"}, ""},
        {2, "1_8_8", {"(8-8)(R-0)", "(8-8)(R-1)"}, "(8-8)"},
    };
    for (const Case& c : cases) {
        const HistoryRound round = Read(c.boards, "3_35_10_5,", c.freeGame);
        ASSERT_EQ(round.steps.size(), c.titles.size()) << c.freeGame;
        for (std::size_t page = 0; page < c.titles.size(); ++page) {
            EXPECT_EQ(round.steps[page].title.Str(), c.titles[page]) << c.boards << " " << c.freeGame;
        }
        EXPECT_EQ(round.listNote, c.listNote);
        EXPECT_TRUE(round.note.empty()) << "no note beside the labels";
        EXPECT_FALSE(round.free) << "no board of a colour of its own";
    }
}

// A win of nine characters is drawn 0.9 as wide, one of ten or more 0.8, the total's too, and a thief's odds as they
// would be in money. An award of no line writes
// its win alone; one past the pay lines, no picture, but its odds and bet.
TEST(GalleryCaper2History, LongWinsAreNarrowerAndUnknownLinesWriteWhatTheyHave) {
    const auto text = [](double amount) { return UserInterfaceInfo().HistoryConvertRatioForText(amount); };
    double nine = 1;
    while (text(nine).size() < 9) nine *= 10;
    ASSERT_EQ(text(nine).size(), 9u) << text(nine);
    const double ten = nine * 10;
    ASSERT_EQ(text(ten).size(), 10u) << text(ten);
    const double eight = nine / 10;
    struct Case {
        double win;
        float scale;
    };
    for (const Case c : {Case{eight, 1}, Case{nine, 0.9f}, Case{ten, 0.8f}}) {
        const HistoryRound round = Read(1, fmt::format("7_55_5_{},", c.win), "");
        const HistoryStep& step = round.steps.at(0);
        EXPECT_EQ(step.lines.at(0).winWidth, c.scale) << text(c.win);
        EXPECT_EQ(step.lines.at(0).winScale, 1) << "narrower at its height";
        ASSERT_TRUE(step.total) << text(c.win);
        EXPECT_EQ(step.total->winWidth, c.scale) << text(c.win);
    }

    // A thief's odds are narrower by the length that they would have in money; a pay line's never.
    const HistoryRound thieves = Read(1, fmt::format("51_161_{0}_6,52_181_{1}_4,7_55_{0}_2,", ten, eight), "");
    EXPECT_EQ(thieves.steps.at(0).lines.at(0).oddsWidth, 0.8f);
    EXPECT_EQ(thieves.steps.at(0).lines.at(1).oddsWidth, 1);
    EXPECT_EQ(thieves.steps.at(0).lines.at(2).oddsWidth, 1);

    const HistoryRound round = Read(1, "0_55_5_2,60_55_4_3,", "");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].odds, "");
    EXPECT_FALSE(lines[0].bet);
    EXPECT_EQ(lines[0].win, 2);
    EXPECT_TRUE(lines[1].path.empty());
    EXPECT_TRUE(lines[1].icon.empty());
    EXPECT_EQ(lines[1].odds, "4");
    EXPECT_EQ(lines[1].bet, 0.5);
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_EQ(round.steps[0].total->win, 5);
}

// The award table scrolls 112 for each entry, the empty one after a last "," too, and 336 more, on every page.
TEST(GalleryCaper2History, TheTableScrollsARowForEachAwardEntryAndThreeMore) {
    const std::pair<std::string_view, float> cases[] = {{"", 336}, {"3_35_10_5,", 336 + 2 * 112}, {"3_35_10_5", 448}};
    for (const auto& [awards, length] : cases) {
        for (const HistoryStep& step : Read(3, awards, "").steps) {
            EXPECT_EQ(step.lineHeight, 112) << awards;
            EXPECT_EQ(step.tableLength, length) << awards;
        }
    }
}

TEST(GalleryCaper2History, ASpinWithoutARespinIsOnePageWithoutATitle) {
    const HistoryRound round = Read(1, "3_35_10_5,", "");
    ASSERT_EQ(round.steps.size(), 1u);
    EXPECT_TRUE(round.steps[0].title.IsEmpty());
    EXPECT_TRUE(round.marks.empty()) << "the list shows no mark of its own";
}

}  // namespace
}  // namespace gh::gallery_caper2
