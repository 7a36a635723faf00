#include <gtest/gtest.h>

#include "base/Strings.h"
#include "games/slots/LotusLadRisen/Manager.h"
#include "tests/support/CoreTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh::lotus_lad {
namespace {

class LotusLadHistory : public CoreTest {};

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,1,2,3,4";

std::vector<std::string> Texts(const HistoryStep& step) {
    std::vector<std::string> rows;
    for (const HistoryLine& line : step.lines) {
        // A pay line's picture, drawn from its path.
        std::vector<std::string> award{line.path.empty() ? "" : "PayLine", line.icon, line.label.Str()};
        award.insert(award.end(), line.badges.begin(), line.badges.end());
        std::erase(award, "");
        rows.push_back(fmt::format("{}|{}|{}|{}", Join(award, " "), line.odds,
                                   line.bet ? fmt::format("{}", *line.bet) : "-",
                                   line.win ? fmt::format("{}", *line.win) : "-"));
    }
    return rows;
}

// In a free round a line shows its win before the multiplier and the total the whole of it; the lotuses follow, each
// one a picture, then the multiplier's row.
TEST_F(LotusLadHistory, AFreeRoundShowsTheWinBeforeItsMultiplierAndTheLotusesAfterIt) {
    const HistoryRound round = ReadRecord(
        {.totalBet = 30, .result = fmt::format("{};5_33_10_40,;;103_0;3_10_2", kCells), .bet = "2", .lines = "15"});
    const HistoryStep& spin = round.steps.at(0);
    EXPECT_EQ(Texts(spin),
              (std::vector<std::string>{"PayLine|10|2|20", "Symbol11 Symbol11 Symbol11|-|-|-", "Symbol10|-|-|-"}));
    ASSERT_TRUE(spin.total);
    EXPECT_EQ(std::pair(spin.total->bet, spin.total->win), std::pair(30.0, 40.0));
    EXPECT_EQ(round.note, "( 3 - 10 )");
    EXPECT_EQ(round.listNote, "3-10");
    EXPECT_FALSE(round.listUnnoted);
}

// A free round whose multiplier field is 0, or missing, shows each line's win whole rather than divided by nothing.
TEST_F(LotusLadHistory, AFreeRoundWithoutAMultiplierShowsTheWinWhole) {
    for (const std::string_view free : {"3_10_0", "3_10"}) {
        const HistoryRound round =
            ReadRecord({.result = fmt::format("{};5_33_10_40,;;0;{}", kCells, free), .bet = "2", .lines = "15"});
        EXPECT_EQ(Texts(round.steps.at(0)), (std::vector<std::string>{"PayLine|10|2|40"})) << free;
    }
}

// The detail writes the free-game counters whenever the record has them; the list only when the first is there.
TEST_F(LotusLadHistory, TheListWritesTheCountersOnlyWithTheFirstOfThem) {
    const HistoryRound round = ReadRecord({.result = fmt::format("{};;;0;_5_2", kCells), .bet = "1"});
    EXPECT_EQ(round.note, "(  - 5 )");
    EXPECT_TRUE(round.listUnnoted);
    EXPECT_FALSE(round.listNoteUnder);
}

TEST_F(LotusLadHistory, LotusRowsNeedTheFreeGameFieldsAndInAFreeRoundALine) {
    struct Case {
        std::string_view wins, lotuses, free;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // The spin that won free games: a gold lotus's row, then a red one's, as the record lists them.
        {"", "111_101_0", "0_0_1", {"Symbol10|-|-|-", "Symbol11|-|-|-"}},
        {"", "112_0", "7_0_4", {"Symbol10 Symbol10|-|-|-"}},
        {"", "101_112_0", "", {}},
        {"", "102_0", "3_10_4", {}},
        {"0_49_100_500,",
         "102_0",
         "3_10_4",
         {"Symbol4|100|-|125", "Symbol11 Symbol11|-|-|-", "Symbol10 Symbol10|-|-|-"}},
    };
    for (const Case& c : cases) {
        const HistoryRound round =
            ReadRecord({.result = fmt::format("{};{};;{};{}", kCells, c.wins, c.lotuses, c.free), .bet = "1"});
        EXPECT_EQ(Texts(round.steps.at(0)), c.rows) << c.lotuses << " " << c.free;
        EXPECT_EQ(round.note.empty(), c.free.empty());
    }
}

// An entry with a field left empty keeps its place as a blank row, adds nothing to the total, and the entries after it
// are read on; it counts as a line of a free round for the lotus rows.
TEST_F(LotusLadHistory, AnEntryLeftPartlyUnfilledIsABlankRowAndAddsNothing) {
    const HistoryRound round = ReadRecord(
        {.totalBet = 30, .result = fmt::format("{};5_33__40,7_2_5_10;_1__;102_0;3_10_2", kCells), .bet = "1"});
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 5u);
    EXPECT_TRUE(spin.lines[0].blank);
    EXPECT_FALSE(spin.lines[1].blank);
    EXPECT_EQ(spin.lines[1].win, 5.0) << "the line's win before the multiplier";
    EXPECT_TRUE(spin.lines[2].blank);
    EXPECT_EQ(Texts(spin).at(3), "Symbol11 Symbol11|-|-|-");
    ASSERT_TRUE(spin.total);
    EXPECT_EQ(spin.total->win, 10.0);

    const HistoryRound unfilled = ReadRecord({.result = fmt::format("{};5_33__40;;102_0;3_10_2", kCells), .bet = "1"});
    EXPECT_EQ(Texts(unfilled.steps.at(0)),
              (std::vector<std::string>{"|-|-|-", "Symbol11 Symbol11|-|-|-", "Symbol10|-|-|-"}));
    EXPECT_FALSE(unfilled.steps.at(0).total) << "nothing won";
}

TEST_F(LotusLadHistory, AnAllOfAKindRowShowsItsSymbolAndNoBet) {
    const HistoryRound round = ReadRecord({.result = fmt::format("{};0_49_100_500,;;0;", kCells), .bet = "2"});
    EXPECT_EQ(Texts(round.steps.at(0)), (std::vector<std::string>{"Symbol4|100|-|500"}));
    const ExpectedErrors wrongKey("獎項錯誤");
    const HistoryRound unknown = ReadRecord({.result = fmt::format("{};0_45_100_500,;;0;", kCells), .bet = "2"});
    EXPECT_EQ(Texts(unknown.steps.at(0)), (std::vector<std::string>{"|100|-|500"})) << "no picture for a line's key";
}

}  // namespace
}  // namespace gh::lotus_lad
