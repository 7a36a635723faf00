#include "games/slots/ThornChampionZ/History.h"

#include <gtest/gtest.h>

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

// The roses' totals lead, the last of the record first, and a trailing "," adds no row; the ways follow in order.
TEST(ThornChampionZHistory, RoseTotalsLeadFromTheLastAndWaysFollow) {
    const HistoryRound round = Read("53_2_0.5_0.1,43_1_1_0.2,", "7_142_1,12_161_2,", "142_1,161_2,");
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

}  // namespace
}  // namespace gh::thorn_champion
