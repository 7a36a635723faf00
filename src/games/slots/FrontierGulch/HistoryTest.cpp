#include "games/slots/FrontierGulch/History.h"

#include <gtest/gtest.h>

#include "core/store/RoomGlobal.h"
#include "games/slots/FrontierGulch/Rules.h"

namespace gh::frontier_gulch {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,15,17,19";

HistoryRound Read(std::string_view fields, double totalBet = 100) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, fields), .bet = "5"});
}

TEST(FrontierGulchHistory, LinesScattersAndBarrelsEachHaveTheirRow) {
    const HistoryRound round = Read("3_14_20_400_4,7_13_0_5_1;105_200_20000,103_0_0;;;152_300_30000");
    ASSERT_EQ(round.steps.size(), 1u);
    const std::vector<HistoryLine>& lines = round.steps[0].lines;
    ASSERT_EQ(lines.size(), 4u) << "a scatter that won nothing has no row";

    EXPECT_EQ(lines[0].odds, "20");
    EXPECT_EQ(lines[0].label.Str(), "×4") << "a multiplied line writes its multiplier beside it";
    EXPECT_EQ(lines[0].bet, 5);
    EXPECT_EQ(lines[0].win, 400);
    EXPECT_EQ(lines[1].odds, "-") << "odds of 0";

    EXPECT_EQ(lines[2].label.Str(), "X5");
    EXPECT_EQ(lines[2].bet, std::nullopt);
    EXPECT_EQ(lines[2].win, 20000);

    EXPECT_EQ(lines[3].icon, "Symbol17");
    EXPECT_EQ(lines[3].odds, "300");
    EXPECT_EQ(lines[3].bet, std::nullopt);
    EXPECT_EQ(lines[3].win, 30000);

    EXPECT_TRUE(round.note.empty());
    EXPECT_FALSE(round.free);
    EXPECT_TRUE(round.marks.empty());
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_EQ(round.steps[0].total->win, 50405);
}

// The prize of the scatters that open the free game, at odds 0, reads "-" for its win and still counts in the total;
// a barrel at odds 0 reads "-" for them.
TEST(FrontierGulchHistory, PrizesAtOdds0ReadADash) {
    const HistoryRound round = Read("1_13_5_25_1;123_0_50;;;150_0_7");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].label.Str(), "X3");
    EXPECT_EQ(lines[1].odds, "-");
    EXPECT_EQ(lines[1].win, std::nullopt);
    EXPECT_EQ(lines[2].odds, "-");
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_EQ(round.steps[0].total->win, 82);
    EXPECT_EQ(round.steps[0].total->bet, 100);
}

// Only the bought game stands on its own plate, and the list raises the board of a free or bought game beside its note;
// its first spin's total shows the bet that was bought, the price over
// 100 whatever the room's buy multiple, the later spins' no bet, and a count below 0 the record's total bet (the count
// is a 16-bit number). The
// detail alone marks it bought, but for a spin that also won a free game.
TEST(FrontierGulchHistory, ABoughtGameHasItsPlateAndItsBetOnTheFirstSpinAlone) {
    struct Case {
        std::string_view fields;
        std::string note;
        bool bought;
        double totalBet;
        bool markedInDetail = false;
    };
    Room().IndepGameBetMulti = 50;
    for (const Case& c :
         {Case{"1_13_5_25_1;;", "", false, 100}, Case{"1_13_5_25_1;;6_2", "(6-2)", false, 100},
          Case{"1_13_5_25_1;;;3_0;", "(3-0)", true, 1, true}, Case{"1_13_5_25_1;;;3_2;", "(3-2)", true, 0, true},
          Case{"1_13_5_25_1;;;3_-1;", "(3--1)", true, 100, true}, Case{"1_13_5_25_1;;6_1;3_3;", "(6-1)", true, 0},
          // The count is read as a 16-bit number.
          Case{"1_13_5_25_1;;;3_65535;", "(3-65535)", true, 100, true},
          Case{"1_13_5_25_1;;;3_65536;", "(3-65536)", true, 1, true}}) {
        const HistoryRound round = Read(c.fields);
        EXPECT_EQ(round.note, c.note) << c.fields;
        EXPECT_EQ(round.free, c.bought) << c.fields;
        EXPECT_EQ(round.listNoteRise, c.note.empty() ? 0 : 10) << c.fields << ": the list's board rises beside a note";
        EXPECT_TRUE(round.marks.empty()) << c.fields;
        EXPECT_EQ(round.detailMarks.size(), c.markedInDetail ? 1u : 0u) << c.fields;
        const std::optional<HistoryTotal>& total = round.steps.at(0).total;
        ASSERT_TRUE(total) << c.fields;
        EXPECT_EQ(total->bet, c.totalBet) << c.fields;
    }
    Room().IndepGameBetMulti = 100;
}

// The spin that bought the game writes its bet as an amount even when the record's total bet is 0; the later spins'
// reads "-".
TEST(FrontierGulchHistory, TheBuyingSpinWritesABetOf0AsAnAmount) {
    EXPECT_TRUE(Read("1_13_5_25_1;;;3_0;", 0).steps.at(0).total->zeroBetShown);
    EXPECT_FALSE(Read("1_13_5_25_1;;;3_2;", 0).steps.at(0).total->zeroBetShown);
    EXPECT_FALSE(Read("1_13_5_25_1;;;;", 0).steps.at(0).total->zeroBetShown);
}

}  // namespace
}  // namespace gh::frontier_gulch
