/*
 * Checks how ReadRecord turns one stored record into the rows, total, marker and marks of a
 * history round. Read puts the same board and line bet before a string that starts at the line
 * wins, so a test spells out just the parts it is about. A leading semicolon in that string
 * therefore means an empty list of line wins. The tests share no state and can run in any order.
 * Size and total are asserted before rows are indexed or the total is read, so a failed parse
 * stops the test there.
 */
#include "games/slots/MightyDigger/History.h"

#include <gtest/gtest.h>

namespace gh::mighty_digger {
namespace {

constexpr std::string_view kCells = "1,1,1,4,5,6,7,8,9,10,11,2,3,4,5";

HistoryRound Read(std::string_view rest, double totalBet = 0.25) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, rest), .bet = "0.01"});
}

TEST(MightyDiggerHistory, LinesCartsAndTheGrandJackpotAreRowsOfOneTotal) {
    const HistoryRound round = Read("2_13_200_2,;116_2_0.5,121_3_0,;;3_1_3;64.94");
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 3u) << "a dice cart has no row";
    EXPECT_EQ(spin.lines[0].odds, "200");
    EXPECT_EQ(spin.lines[1].icon, "Award116");
    EXPECT_EQ(spin.lines[1].iconText, "2") << "the cart's picture carries its odds";
    EXPECT_TRUE(spin.lines[1].label.IsEmpty());
    EXPECT_EQ(spin.lines[1].odds, "2");
    EXPECT_EQ(spin.lines[2].icon, "AwardGrand");
    EXPECT_TRUE(spin.lines[2].label.IsEmpty()) << "the grand jackpot's picture alone";
    EXPECT_EQ(spin.lines[2].win, 64.94);
    ASSERT_TRUE(spin.total);
    // 2 from the line, 0.5 from the cart and 64.94 from the grand jackpot; the dice cart adds
    // nothing.
    EXPECT_DOUBLE_EQ(spin.total->win, 67.44);
    EXPECT_EQ(spin.total->bet, 0) << "a round of the respin bonus has no bet of its own";
    EXPECT_FALSE(spin.total->zeroBetShown);
    EXPECT_TRUE(round.marks.empty());
    EXPECT_FALSE(round.free);
}

// The bonus's last respin, with none left, gives the total its own bet even where that is 0.
TEST(MightyDiggerHistory, TheLastRespinWritesItsTotalBet) {
    // The third feature value is the respins left: at 0 the round no longer counts as a respin, so
    // the total takes the row's own bet, here 0, and shows it.
    const HistoryRound round = Read("2_13_200_2,;;;3_1_0;", 0);
    ASSERT_TRUE(round.steps.at(0).total);
    EXPECT_EQ(round.steps.at(0).total->bet, 0);
    EXPECT_TRUE(round.steps.at(0).total->zeroBetShown);
}

TEST(MightyDiggerHistory, EmptyPartsShowNothing) {
    const HistoryRound plain = Read(";;;;");
    EXPECT_TRUE(plain.steps.at(0).lines.empty());
    EXPECT_FALSE(plain.steps.at(0).total);
    EXPECT_TRUE(plain.marks.empty());
    EXPECT_TRUE(plain.detailMarks.empty());
    EXPECT_EQ(plain.listNote, "");

    EXPECT_TRUE(Read("3_5").steps.at(0).lines.empty()) << "a record cut short";
}

// Only the amount carts pay a row: the dice, the grand jackpot and the super bonus they carry are left out, and so is
// their win. The ore and gold carts are priced on the line bet.
TEST(MightyDiggerHistory, CartAwardsAboveTheLargePrizeHaveNoRow) {
    const HistoryRound round = Read(";116_2_0.02,117_3_0.03,120_30_0.3,121_4_5,125_1_7,;;;");
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 3u);
    EXPECT_EQ(spin.lines[0].bet, 0.01);
    EXPECT_EQ(spin.lines[1].bet, 0.01);
    EXPECT_FALSE(spin.lines[2].bet) << "a prize cart's bet reads -";
    ASSERT_TRUE(spin.total);
    // 0.02 + 0.03 + 0.3; the 5 and 7 of awards 121 and 125 go with their skipped rows.
    EXPECT_DOUBLE_EQ(spin.total->win, 0.35);
    EXPECT_EQ(spin.total->bet, 0.25);
    EXPECT_EQ(spin.lineHeight, 112);
    EXPECT_EQ(spin.tableLength, 6 * 112) << "the table allows a row for every cart entry, the empty last one too";
}

TEST(MightyDiggerHistory, TheMarkerTellsTheSuperBonusTheBonusOrTheRespins) {
    // The totalBet column is the bet expected in the total. Read is given 0.25 in every case, so a
    // 0 here means the round was taken as a super-bonus spin or a respin.
    struct Case {
        std::string_view super, features;
        std::string listNote;
        std::vector<Phrase> detailMarks;
        bool free;
        double totalBet;
    };
    const Case cases[] = {
        {"2_1", "", "(SB-2) ", {Tr("md.superbonus")}, true, 0},
        {"0_3", "", "(SB-0) ", {}, false, 0.25},  // a counter of 0: marked, but the usual reels and bet
        {"2_1", "2_4_1", "(SB-2) (B-2)", {Tr("md.superbonus")}, true, 0},
        {"", "3_2_1", "(B-3)", {Tr("history.bonus")}, false, 0},
        {"", "0_1_2", "R-2", {Tr("md.respin")}, false, 0},
        {"", "0_1_0", "", {}, false, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{};{}", c.super, c.features));
        const HistoryRound round = Read(fmt::format("1_43_12_0.12,;;{};{};", c.super, c.features));
        EXPECT_EQ(round.listNote, c.listNote);
        // The rise is set whether or not the note is empty, so the last case expects it too.
        EXPECT_EQ(round.listNoteRise, 10) << "the small reels rise beside a marker";
        EXPECT_EQ(round.detailMarks, c.detailMarks);
        EXPECT_EQ(round.free, c.free);
        ASSERT_TRUE(round.steps.at(0).total);
        EXPECT_EQ(round.steps.at(0).total->bet, c.totalBet);
    }
}

// A line or cart entry short of one of its values has no row, and the entries after it still do.
TEST(MightyDiggerHistory, AnEntryShortOfItsValuesIsLeftOut) {
    // Copied rather than bound by reference: the round that Read returns is a temporary, and a
    // reference into its steps would dangle after this statement.
    const HistoryStep spin = Read("2_13_200_2,3_13__1,4_13_10_0.1,;116_2,117_2_0.5,;;;").steps.at(0);
    ASSERT_EQ(spin.lines.size(), 3u);
    EXPECT_EQ(spin.lines[1].odds, "10");
    EXPECT_EQ(spin.lines[2].icon, "Award117");
    ASSERT_TRUE(spin.total);
    // 2 + 0.1 + 0.5; the line with empty odds loses its win of 1 along with its row.
    EXPECT_DOUBLE_EQ(spin.total->win, 2.6);
}

TEST(MightyDiggerHistory, BonusLinesShowTheMultiplierBesideTheirOdds) {
    // The suffix needs both a granted count of at least 1 and a multiplier of at least 2; the next
    // two records each miss one of them.
    EXPECT_EQ(Read("1_43_12_0.12,;;;2_4_1;").steps.at(0).lines.at(0).odds, "12 X4");
    EXPECT_EQ(Read("1_43_12_0.12,;;;2_1_1;").steps.at(0).lines.at(0).odds, "12") << "a multiplier of 1";
    EXPECT_EQ(Read("1_43_12_0.12,;;;0_4_1;").steps.at(0).lines.at(0).odds, "12") << "outside the bonus";
}

}  // namespace
}  // namespace gh::mighty_digger
