#include "games/slots/MightyJoker/History.h"

#include <gtest/gtest.h>

namespace gh::mighty_joker {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,1,2,3,4,5,6,7,8,1,2,3,4";

// Three screens at multipliers 1, 2 and 3: the first two won, the last did not.
HistoryRound Read(std::string_view free) {
    return ReadRecord({.totalBet = 5,
                       .result = fmt::format("{0}!1!53_2_4_1;{0}!2!43_1_2_0.5;{0}!3!;{1}", kCells, free),
                       .bet = "0.1"});
}

// Each screen has its page, titled from the second on by its number and its multiplier, and in a free game by the
// game's counts; a bought game's pages stand on their own plate. Only the first page's total gives a bet. In the
// list, a free or a bought game's small board stands higher beside its counts.
TEST(MightyJokerHistory, PagesAreTitledByTheirStepMultiplierAndFreeGame) {
    struct Case {
        std::string_view free;
        std::array<std::string_view, 3> titles;
        bool freeBoard, boughtPlate;
        float listRise;
    };
    const Case cases[] = {
        {"0_0_0", {"", "R-1   ×2", "R-2   ×3"}, false, false, 0},
        {"1_3_10", {"(3-10)", "(3-10)R-1   ×2", "(3-10)R-2   ×3"}, true, false, 10},
        {"2_1_10", {"(1-10)", "(1-10)R-1   ×2", "(1-10)R-2   ×3"}, true, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        const HistoryRound round = Read(c.free);
        ASSERT_EQ(round.steps.size(), 3u);
        for (int step = 0; step < 3; ++step) {
            EXPECT_EQ(round.steps[step].title.Str(), c.titles[step]) << step;
            EXPECT_EQ(round.steps[step].board.freePlate.has_value(), c.boughtPlate) << step;
        }
        EXPECT_EQ(round.free, c.freeBoard);
        EXPECT_TRUE(round.note.empty()) << "the titles carry the counts";
        EXPECT_EQ(round.listNote, c.titles[0]);
        EXPECT_FLOAT_EQ(round.listNoteRise, c.listRise);
        ASSERT_TRUE(round.steps[0].total);
        EXPECT_EQ(round.steps[0].total->bet, 5);
        ASSERT_TRUE(round.steps[1].total);
        EXPECT_EQ(round.steps[1].total->bet, 0);
        EXPECT_FALSE(round.steps[2].total);
    }
}

// In a free round the first screen of a cascade is paid at x2 already, and its page says so; a free round of one
// screen names no multiplier. A win without a symbol has a row of its amount and counts towards the total.
TEST(MightyJokerHistory, AFreeRoundsFirstPageCarriesItsMultiplierAndEveryWinCounts) {
    const HistoryRound cascade = ReadRecord(
        {.totalBet = 0, .result = fmt::format("{0}!2!53_2_4_1,0_0_0_0.5;{0}!4!;1_3_10", kCells), .bet = "0.1"});
    ASSERT_EQ(cascade.steps.size(), 2u);
    EXPECT_EQ(cascade.steps[0].title.Str(), "(3-10)   ×2");
    EXPECT_EQ(cascade.steps[1].title.Str(), "(3-10)R-1   ×4");
    const std::vector<HistoryLine>& lines = cascade.steps[0].lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].icon.empty());
    EXPECT_EQ(lines[1].win, 0.5);
    ASSERT_TRUE(cascade.steps[0].total);
    EXPECT_DOUBLE_EQ(cascade.steps[0].total->win, 1.5);

    const HistoryRound single =
        ReadRecord({.totalBet = 0, .result = fmt::format("{0}!2!53_2_4_1;1_3_10", kCells), .bet = "0.1"});
    ASSERT_EQ(single.steps.size(), 1u);
    EXPECT_EQ(single.steps[0].title.Str(), "(3-10)");
}

// Every award takes its row: one without its count or win a row with nothing written, which adds nothing; one short
// of a field ends the page's awards there.
TEST(MightyJokerHistory, AnAwardWithoutAFieldTakesABlankRow) {
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{0}!1!53__4_1,53_2__3,43_1_2_0.5,43_1_2;0_0_0", kCells), .bet = "0.1"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0].blank) << "the odds may be empty";
    EXPECT_TRUE(lines[1].blank);
    EXPECT_EQ(lines[2].icon, "Symbol4");
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_DOUBLE_EQ(round.steps[0].total->win, 1.5);
}

// A win's text is drawn narrower, across only, past nine characters, a total's from ten thousand on; the step's
// multiplier stands apart from the odds.
TEST(MightyJokerHistory, LongWinsAreDrawnNarrowerAndTheMultiplierStandsApart) {
    struct Case {
        double win;
        float lineWidth, totalWidth;
    };
    const Case cases[] = {
        {9999.99, 1, 1},           // "9,999.99"
        {10000, 1, 0.9f},          // "10,000.00"
        {123456.78, 0.9f, 0.8f},   // "123,456.78"
        {999999.99, 0.9f, 0.8f},   // "999,999.99"
        {1000000, 0.7f, 0.7f},     // "1,000,000.00"
        {12345678.9, 0.7f, 0.7f},  // "12,345,678.90"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        const HistoryRound round = ReadRecord(
            {.totalBet = 5, .result = fmt::format("{0}!3!53_2_4_{1};{0}!1!;0_0_0", kCells, c.win), .bet = "0.1"});
        ASSERT_FALSE(round.steps[0].lines.empty());
        const HistoryLine& line = round.steps[0].lines[0];
        EXPECT_FLOAT_EQ(line.winWidth, c.lineWidth);
        EXPECT_FLOAT_EQ(line.winScale, 1);
        EXPECT_EQ(line.odds, "2");
        EXPECT_EQ(line.oddsTimes, "×3");
        ASSERT_TRUE(round.steps[0].total);
        EXPECT_FLOAT_EQ(round.steps[0].total->winWidth, c.totalWidth);
        EXPECT_FLOAT_EQ(round.steps[0].total->winScale, 1);
    }
    const HistoryRound plain =
        ReadRecord({.totalBet = 5, .result = fmt::format("{0}!1!53_2_4_1;0_0_0", kCells), .bet = "0.1"});
    EXPECT_TRUE(plain.steps[0].lines[0].oddsTimes.empty());
}

}  // namespace
}  // namespace gh::mighty_joker
