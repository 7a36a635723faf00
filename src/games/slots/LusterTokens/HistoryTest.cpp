#include "games/slots/LusterTokens/History.h"

#include <gtest/gtest.h>

namespace gh::luster_tokens {
namespace {

constexpr std::string_view kCells = "13,24,23,31,1,2,3,4,5,6,7,8,9,10,11";

HistoryRound Read(std::string_view rest) {
    return ReadRecord({.result = fmt::format("{};{}", kCells, rest), .bet = "0.5"});
}

std::vector<double> WinsOf(const HistoryRound& round) {
    std::vector<double> wins;
    for (const HistoryLine& line : round.steps.at(0).lines) wins.push_back(line.win.value_or(-1));
    return wins;
}

// With a chip total the chips' row takes what the lines leave of it, so that the rows add up to the total.
TEST(LusterTokensHistory, TheChipRowTakesWhatTheLinesLeaveOfTheChipTotal) {
    const HistoryRound chips = Read("1_11_5_20,28_11_15_30,;;500");
    EXPECT_EQ(WinsOf(chips), (std::vector<double>{20, 30, 450}));
    const HistoryLine& chipRow = chips.steps.at(0).lines.back();
    EXPECT_EQ(chipRow.icon, "ChipAward");
    EXPECT_EQ(chipRow.odds, "-");
    EXPECT_FALSE(chipRow.bet);
    EXPECT_EQ(chips.steps.at(0).lines.front().odds, "5");
    EXPECT_EQ(chips.steps.at(0).lines.front().bet, 0.5);
    EXPECT_TRUE(chips.steps.at(0).lines.front().label.IsEmpty()) << "the line's picture has no caption";
    EXPECT_FALSE(chips.steps.at(0).lines.front().path.empty());

    EXPECT_EQ(WinsOf(Read("1_11_5_20,;;")), std::vector<double>{20}) << "no chips: the lines alone";
    EXPECT_EQ(Read("1_11_05_20;;").steps.at(0).lines.front().odds, "5") << "the odds as the whole number they are";
    EXPECT_TRUE(Read(";;").steps.at(0).lines.empty());
}

// The detail's rows stand 112 apart, and its table is 112 long for each entry of the wins, none when there are none.
TEST(LusterTokensHistory, TheDetailsRowsAre112ApartAndItsTableAsLongAsTheEntries) {
    for (const auto& [rest, length] : std::vector<std::pair<std::string, float>>{
             {";;", 0}, {"1_11_5_20;;", 112}, {"1_11_5_20,28_11_15_30,;;500", 336}}) {
        const HistoryRound round = Read(rest);
        const HistoryStep& spin = round.steps.at(0);
        EXPECT_EQ(spin.lineHeight, 112) << rest;
        EXPECT_EQ(spin.tableLength, length) << rest;
    }
}

TEST(LusterTokensHistory, AFreeGameIsNotedAsItsTotalAndPlayed) {
    const HistoryRound free = Read(";3_10;");
    EXPECT_EQ(free.note, "(3-10)");
    EXPECT_FALSE(free.free) << "the board keeps its plain plate";
    EXPECT_TRUE(free.listNoteUnder) << "the list's board rises by 10 over the note";
    EXPECT_EQ(free.listInset, 10);
    const HistoryRound plain = Read(";_4;");
    EXPECT_EQ(plain.note, "") << "an empty first value: no note";
    EXPECT_EQ(plain.listInset, 10) << "and the board keeps the size it has over a note";
}

// Past the last chip a cell is a green chip with nothing on it, and 0 is an empty cell; an entry without its line,
// odds or win gets a blank row, and the entries after it are read on.
TEST(LusterTokensHistory, OddCellsAndAnUnfilledEntryShowBlank) {
    const HistoryRound round =
        ReadRecord({.result = "35,0,34,1,2,3,4,5,6,7,8,9,10,11,12;1_11_5_20,2_11__30,3_11_2_4,;;", .bet = "0.5"});
    const std::vector<HistoryCell>& cells = round.steps.at(0).board.cells;
    EXPECT_EQ(cells.at(0).sprite, "ChipBareGreen");
    EXPECT_EQ(cells.at(1).sprite, "");
    EXPECT_EQ(cells.at(2).sprite, "Symbol34");
    EXPECT_EQ(WinsOf(round), (std::vector<double>{20, -1, 4}));
    EXPECT_TRUE(round.steps.at(0).lines.at(1).blank) << "its row is left unfilled, not written with dashes";
}

// Fewer than four fields, or a board that is not fifteen cells.
TEST(LusterTokensHistory, AMalformedRecordIsRefused) {
    for (const std::string_view result :
         {"1,2,3,4,5,6,7,8,9,10,11,12,13,1,2;;", "1;2;3;4", "-1,2,3,4,5,6,7,8,9,10,11,12,13,1,2;;;"}) {
        SCOPED_TRACE(result);
        EXPECT_ANY_THROW(ReadRecord({.result = std::string(result), .bet = "0.5"}));
    }
}

}  // namespace
}  // namespace gh::luster_tokens
