#include "games/slots/ThornChampionZ/History.h"

#include <gtest/gtest.h>

#include "core/store/SysPlayerController.h"

namespace gh::thorn_champion {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,14,9,10,11,12,13,1,2";
constexpr std::string_view kNoFreeCells = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

HistoryRound Read(std::string_view ways, std::string_view roseCells, std::string_view roseTotals,
                  std::string_view free = "") {
    return ReadRecord(
        {.result = fmt::format("{}!{}!{}!{}!{}{}", kCells, kNoFreeCells, ways, roseCells, roseTotals, free),
         .bet = "0.2"});
}

std::vector<std::string> IconsOf(const HistoryRound& round) {
    std::vector<std::string> icons;
    for (const HistoryLine& line : round.steps.at(0).lines) icons.push_back(line.icon);
    return icons;
}

// The roses' totals lead, the last of the record first; the ways follow in order.
TEST(ThornChampionZHistory, RoseTotalsLeadFromTheLastAndWaysFollow) {
    const HistoryRound round = Read("53_2_0.5_0.1,43_1_1_0.2,", "7_142_1,12_161_2,", "142_1,161_2");
    EXPECT_EQ(IconsOf(round), (std::vector<std::string>{"JackpotMini", "Symbol14", "Symbol5", "Symbol4"}));
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    EXPECT_EQ(lines[0].win, 2);
    EXPECT_FALSE(lines[0].bet) << "a rose's row has no bet";
    EXPECT_EQ(lines[2].bet, 0.2);
    const HistoryBoard& board = round.steps.at(0).board;
    EXPECT_EQ(board.cells.at(12).overlay, "JackpotMini");
    EXPECT_FALSE(board.cells.at(7).text.empty()) << "the red rose's credit on its cell";
    EXPECT_FALSE(round.free);
}

// In a free game the ways' rows have no bet, and the list notes the game's rounds; a bought one is marked.
TEST(ThornChampionZHistory, AFreeGameNotesItsRoundsAndABoughtOneIsMarked) {
    const HistoryRound free = Read("53_2_0.5_0.1,", "", "", ";1_3_10");
    EXPECT_FALSE(free.steps.at(0).lines.at(0).bet);
    EXPECT_EQ(free.note, "(3-10)");
    EXPECT_TRUE(free.free);
    EXPECT_TRUE(free.marks.empty());
    EXPECT_EQ(Read("", "", "", ";2_3_10").marks.size(), 1u);
}

// A rose's cell writes its credit for every credit code, and the free games it carries as they stand, in their own
// colour; a way's row gives its reels after "x" and its count after "NUM:".
TEST(ThornChampionZHistory, RoseCellsWriteTheirValuesAndWaysTheirReelsAndCount) {
    const HistoryRound round = ReadRecord(
        {.result = fmt::format("{}!0,0,0,0,0,5,0,0,0,0,0,0,0,0,0!53_9_0.5_0.1!3_133_250,8_143_2,11_134_1!", kCells),
         .bet = "0.2"});
    const HistoryBoard& board = round.steps.at(0).board;
    for (const int cell : {3, 8, 11}) EXPECT_FALSE(board.cells.at(cell).text.empty()) << cell;
    EXPECT_EQ(board.cells.at(5).text, "5");
    EXPECT_TRUE(board.cells.at(5).textColor);
    EXPECT_FALSE(board.cells.at(3).textColor);
    EXPECT_EQ(round.steps.at(0).lines.at(0).label.Str(), "x3   NUM:9");
}

// The roses' totals are read from the last entry back to the first empty one, so that a trailing "," leaves none.
TEST(ThornChampionZHistory, RoseTotalsStopAtTheFirstEmptyEntryFromTheEnd) {
    const struct {
        std::string_view totals;
        std::vector<std::string> icons;
    } cases[] = {
        {"142_1,161_2,", {}},
        {"142_1,,161_2", {"JackpotMini"}},
        {"131_1,142_1", {"Symbol14", "Symbol13"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconsOf(Read("", "", c.totals)), c.icons) << c.totals;
    }
    EXPECT_TRUE(Read("", "", "142_1,").steps.at(0).untotalled) << "no win, no total row";
}

// The detail's rows stand 112 apart, and its table allows 112 for each entry of the ways and the roses' totals as ","
// cuts them, and 336 more.
TEST(ThornChampionZHistory, TheDetailsTableAllowsForEveryEntryAndThreeRowsMore) {
    const struct {
        std::string_view ways, totals;
        float length;
    } cases[] = {
        {"53_2_0.5_0.1", "", 112 + 336},
        {"53_2_0.5_0.1,43_1_1_0.2,", "142_1,161_2", 5 * 112 + 336},
        {"", "142_1,", 2 * 112 + 336},
        {"", "", 336},
    };
    for (const auto& c : cases) {
        const HistoryStep step = Read(c.ways, "", c.totals).steps.at(0);
        EXPECT_EQ(step.lineHeight, 112) << c.ways << " " << c.totals;
        EXPECT_EQ(step.tableLength, c.length) << c.ways << " " << c.totals;
    }
}

// A row is painted by its code wherever it stands: a rose's or a jackpot's without odds or bet, the blue rose's half
// credit as a way with its reels and an empty count, and the code 0 with nothing written.
TEST(ThornChampionZHistory, RowsArePaintedByTheirCode) {
    const std::vector<HistoryLine> lines = Read("141_2_1_0.3,53_2_0.5_0.1", "", "0_0.4,134_0.2").steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].icon, "Symbol13");
    EXPECT_EQ(lines[0].label.Str(), "x4   NUM:0");
    EXPECT_EQ(lines[0].odds, "0");
    EXPECT_EQ(lines[0].bet, 0.2);
    EXPECT_TRUE(lines[1].blank);
    EXPECT_EQ(lines[2].icon, "Symbol14");
    EXPECT_TRUE(lines[2].label.Str().empty()) << "a rose among the ways has no reels";
    EXPECT_EQ(lines[2].odds, "-");
    EXPECT_FALSE(lines[2].bet);
    EXPECT_EQ(lines[3].label.Str(), "x3   NUM:2");
}

// A long win is drawn narrower, on its row and on the total's; odds are written as the number they read.
TEST(ThornChampionZHistory, LongWinsAreNarrowerAndOddsReadAsNumbers) {
    const struct {
        std::string_view win, shown;
        float width;
    } cases[] = {{"10000", "10,000.00", 1},
                 {"100000", "100,000.00", 0.9f},
                 {"-100000", "-100,000.00", 0.8f},
                 {"1000000", "1,000,000.00", 0.7f}};
    for (const auto& c : cases) {
        ASSERT_EQ(HistoryText(*ParseDouble(c.win)), c.shown);
        const HistoryStep step = Read(fmt::format("53_2_0.50_{}", c.win), "", "").steps.at(0);
        EXPECT_FLOAT_EQ(step.lines.at(0).winWidth, c.width) << c.win;
        EXPECT_EQ(step.lines.at(0).odds, "0.5");
        // A total row only for a win above 0.
        if (step.total) {
            EXPECT_FLOAT_EQ(step.total->winWidth, c.width) << c.win;
        }
        EXPECT_EQ(step.untotalled, !step.total) << c.win;
        EXPECT_EQ(step.total.has_value(), c.win.front() != '-') << c.win;
    }
}

// On the detail's board a rose value of more than four characters is narrower, while the list's picture keeps its
// width; a jackpot's cell writes no value, and the list writes the roses' free games only with the first cell's.
TEST(ThornChampionZHistory, LongRoseValuesNarrowOnTheDetailAndJackpotsPutOutTheirCellsText) {
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{}!0,0,0,0,0,3,0,0,0,0,0,0,0,0,0!!3_133_1,4_133_12345,5_161_0!", kCells),
                    .bet = "0.2"});
    const HistoryBoard& board = round.steps.at(0).board;
    EXPECT_FLOAT_EQ(board.cells.at(3).textWidth, 1);
    EXPECT_LT(board.cells.at(4).textWidth, 1);
    EXPECT_TRUE(board.cells.at(5).text.empty()) << "the jackpot puts out the free games written before it";
    EXPECT_EQ(board.cells.at(5).overlay, "JackpotMini");
    EXPECT_TRUE(round.thumbnail);
}

// A free game's information short of its numbers still colours the round, but writes no note.
TEST(ThornChampionZHistory, AShortFreeGameInformationWritesNoNote) {
    const HistoryRound round = Read("", "", "", ";1");
    EXPECT_TRUE(round.free);
    EXPECT_TRUE(round.note.empty());
}

}  // namespace
}  // namespace gh::thorn_champion
