#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "games/slots/riches_sage/SageGame.h"

namespace gh::riches_sage {
namespace {

class RichesSageHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    // "board;wins from the left;from the right;[bags;]lions;free", on a board of coins.
    static HistoryRound Read(const std::string& rest, bool luckyBags = false) {
        return ReadRecord({.totalBet = 9, .result = "8,8,8,8,8,8,8,8,8,8,8,8,8,8,8;" + rest, .bet = "1"}, luckyBags);
    }
};

// An award off the lines shows its symbol and no bet or count; the odds are the game's own, grouped by thousands,
// whatever the room's table; an entry that lacks a field is a blank row, and the list goes on after it.
TEST_F(RichesSageHistory, AwardRowsReadTheGamesOwnOddsGrouped) {
    for (int key = 0; key < 120; ++key) Room().MagnificationForm[key] = 1;
    const HistoryRound round = Read("1_15_1000,2_23_;0_95_5000;;");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].odds, "1,000");  // RichesSage x5
    EXPECT_EQ(lines[0].bet, 1);
    EXPECT_FALSE(lines[1].win.has_value()) << "blank";
    EXPECT_EQ(lines[2].icon, "Symbol9");
    EXPECT_EQ(lines[2].odds, "5,000");
    EXPECT_TRUE(lines[2].label.IsEmpty());
    EXPECT_FALSE(lines[2].bet.has_value());
    ASSERT_TRUE(round.steps[0].total.has_value());
    EXPECT_EQ(round.steps[0].total->win, 6000);
}

// The detail's rows stand 120 apart, and the table scrolls 120 for each entry of both award lists, an empty one after a
// last "," too, and, with bags, for each "_" field of their text; an empty text counts none.
TEST_F(RichesSageHistory, TheTableScrollsAHundredAndTwentyForEachListedEntry) {
    struct Case {
        std::string rest;
        bool bags;
        float length;
    };
    for (const Case& c :
         {Case{";;;", false, 0}, Case{"1_15_1000,2_23_5;0_95_5000;;", false, 3 * 120},
          Case{"1_15_1000,;;;", false, 2 * 120}, Case{"1_15_1000;;3_150;;", true, 3 * 120}, Case{";;;;", true, 0}}) {
        SCOPED_TRACE(c.rest);
        const HistoryStep step = Read(c.rest, c.bags).steps.at(0);
        EXPECT_FLOAT_EQ(step.lineHeight, 120);
        EXPECT_FLOAT_EQ(step.tableLength, c.length);
    }
}

// The total row's bet is the list's bet read back as a plain number: at a history rate of 10, a bet of 125 is 12.5.
TEST_F(RichesSageHistory, TheTotalBetIsTheListsBetReadBack) {
    UserInterfaceInfo().History_MoneyRate = 10;
    const HistoryRound round =
        ReadRecord({.totalBet = 125, .result = "8,8,8,8,8,8,8,8,8,8,8,8,8,8,8;1_15_10;;;", .bet = "5"}, false);
    ASSERT_TRUE(round.steps.at(0).total.has_value());
    EXPECT_DOUBLE_EQ(round.steps[0].total->bet, 12.5);
    EXPECT_TRUE(round.steps[0].total->plainBet);
}

// Lions counted bring the total row, even when nothing paid; without them and without a win there is none.
TEST_F(RichesSageHistory, LionsBringTheTotalRow) {
    HistoryRound round = Read(";;S_4;");
    ASSERT_EQ(round.steps.at(0).lines.size(), 1u);
    EXPECT_EQ(round.steps[0].lines[0].label, Phrase("*4"));
    ASSERT_TRUE(round.steps[0].total.has_value());
    EXPECT_EQ(round.steps[0].total->bet, 9);
    EXPECT_EQ(round.steps[0].total->win, 0);

    round = Read(";;;");
    EXPECT_TRUE(round.steps.at(0).lines.empty());
    EXPECT_FALSE(round.steps[0].total.has_value());
}

// The lions' count is the third character of their text; a text of two characters or fewer brings no row.
TEST_F(RichesSageHistory, TheLionsCountIsTheTextsThirdCharacter) {
    const struct {
        std::string lions;
        std::string label;
    } cases[] = {{"S_4", "*4"}, {"S_35", "*3"}, {"S_", ""}, {"4", ""}, {"", ""}};
    for (const auto& [lions, label] : cases) {
        const HistoryStep step = Read(";;" + lions + ";").steps.at(0);
        ASSERT_EQ(step.lines.size(), label.empty() ? 0u : 1u) << lions;
        EXPECT_EQ(step.total.has_value(), !label.empty()) << lions;
        if (!label.empty()) EXPECT_EQ(step.lines[0].label.Str(), label) << lions;
    }
}

// The free game reads "2-10" in the list and "( 2 - 10 )" in the detail, or only in the detail when its first field is
// empty, and the boards keep their one background; RichesSage5's bag "×3" wins its amount.
TEST_F(RichesSageHistory, TheFreeGameAndTheBags) {
    HistoryRound round = Read(";;;2_10");
    EXPECT_EQ(round.listNote, "2-10");
    EXPECT_EQ(round.note, "( 2 - 10 )");
    EXPECT_FALSE(round.free);
    EXPECT_TRUE(Read(";;;").note.empty());
    round = Read(";;;_10");
    EXPECT_EQ(round.note, "(  - 10 )");
    EXPECT_TRUE(round.listBare) << "the list notes a free game by its first field";

    round = Read(";;3_150;;", true);
    ASSERT_EQ(round.steps.at(0).lines.size(), 1u);
    EXPECT_EQ(round.steps[0].lines[0].label, Phrase("×3"));
    EXPECT_EQ(round.steps[0].lines[0].win, 150);
}

// The bag's multiple is grouped by thousands; a bag text of two fields with one empty is a blank row, of one field
// no row at all.
TEST_F(RichesSageHistory, BagRowsOfEveryShape) {
    const struct {
        std::string bags;
        size_t rows;
        std::string label;
    } cases[] = {{"1200_150", 1, "×1,200"}, {"3_", 1, ""}, {"_150", 1, ""}, {"3", 0, ""}, {"", 0, ""}};
    for (const auto& [bags, rows, label] : cases) {
        const std::vector<HistoryLine> lines = Read(";;" + bags + ";;", true).steps.at(0).lines;
        ASSERT_EQ(lines.size(), rows) << bags;
        if (rows == 0) continue;
        EXPECT_EQ(lines[0].label.Str(), label) << bags;
        EXPECT_EQ(lines[0].win.has_value(), !label.empty()) << bags;
    }
}

}  // namespace
}  // namespace gh::riches_sage
