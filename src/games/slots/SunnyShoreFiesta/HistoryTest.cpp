#include "games/slots/SunnyShoreFiesta/History.h"

#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "engine/Scenes.h"
#include "games/slots/SunnyShoreFiesta/Rules.h"
#include "tests/support/ClientTest.h"

namespace gh::sunny_shore_fiesta {
namespace {

class SunnyShoreFiestaHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    // A record of three steps: two that won and the last that did not. Its first cell is a x2 wild.
    static HistoryRound Read(std::string_view kind, std::string_view free, std::string_view bet) {
        std::string cells = "12";
        for (int cell = 1; cell < kCells; ++cell) cells += fmt::format(",{}", cell % 7 + 1);
        const std::string steps = fmt::format("{0}_1,5,20,0,2;{0}_2,6,20,0,1.5;{0}", cells);
        return ReadRecord({.totalBet = 1, .result = fmt::format("{};{};{}|{}", kind, free, bet, steps), .bet = "0.1"});
    }
};

// The steps are titled by their number and, in a free game, by its counts; a won free game's first step stands on
// the main game's plate; only the first step's total gives a bet (a bought game's divided by its multiple), and the
// step that won nothing has no total row.
TEST_F(SunnyShoreFiestaHistory, StepsAreTitledPlatedAndTotalledByTheKindOfRound) {
    Room().IndepGameBetMulti = 60;
    struct Case {
        std::string_view kind, free, bet;
        std::array<std::string_view, 3> titles;
        std::array<bool, 3> freePlate;  // as the detail's board is drawn
        bool listedFree;
        std::string_view listNote;
        double firstBet;
        bool bought;
    };
    const Case cases[] = {
        {"0", "", "1", {"", "R-1", "R-2"}, {false, false, false}, false, "", 1, false},
        {"1", "10_3", "0", {"(10-3)", "(10-3) R-1", "(10-3) R-2"}, {false, true, true}, true, "(10-3)", 0, false},
        {"1", "10_0", "0", {"(10-0)", "(10-0) R-1", "(10-0) R-2"}, {false, true, true}, false, "(10-0)", 0, false},
        {"2", "10_0", "600", {"(10-0)", "(10-0) R-1", "(10-0) R-2"}, {true, true, true}, true, "(10-0)", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("kind {} free '{}'", c.kind, c.free));
        const HistoryRound round = Read(c.kind, c.free, c.bet);
        ASSERT_EQ(round.steps.size(), 3u);
        for (int step = 0; step < 3; ++step) {
            EXPECT_EQ(round.steps[step].title.Str(), c.titles[step]) << step;
            EXPECT_EQ(round.steps[step].free.value_or(round.free), c.freePlate[step]) << step;
        }
        EXPECT_EQ(round.free, c.listedFree);
        EXPECT_EQ(round.listNote, c.listNote);
        EXPECT_TRUE(round.note.empty()) << "the titles carry the counts";
        EXPECT_TRUE(round.marks.empty()) << "the list's row shows no mark";
        EXPECT_EQ(!round.detailMarks.empty(), c.bought);
        EXPECT_EQ(round.steps[0].board.freePlate.has_value(), c.bought);
        ASSERT_TRUE(round.steps[0].total);
        EXPECT_EQ(round.steps[0].total->bet, c.firstBet);
        EXPECT_EQ(round.steps[0].total->win, 2);
        EXPECT_EQ(round.steps[0].totalLabel, Phrase("Total"));
        ASSERT_TRUE(round.steps[1].total);
        EXPECT_EQ(round.steps[1].total->bet, 0);
        EXPECT_EQ(round.steps[1].total->win, 1.5);
        EXPECT_FALSE(round.steps[2].total) << "no rows at all for a step that won nothing";
        EXPECT_TRUE(round.steps[2].lines.empty());
        EXPECT_TRUE(round.thumbnail);
    }
}

// A multiplied win gives its odds before the multiplier and the multiplier on its badge under them; a scatter's odds
// are written in line bets and it has no bet. The detail's wild shows no multiplier on its cell.
TEST_F(SunnyShoreFiestaHistory, WinRowsGiveOddsBeforeTheirMultiplierAndAScattersInTotalBets) {
    std::string cells = "13";
    for (int cell = 1; cell < kCells; ++cell) cells += ",1";
    const HistoryRound round = ReadRecord(
        {.totalBet = 1, .result = fmt::format("0;;1|{}_3,5,30,3,9~1,7,35,0,3.5~10,3,1875,0,7.5", cells), .bet = "0.1"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    struct Row {
        std::string_view label, odds, times;
        std::optional<double> bet;
        double win;
    };
    const Row rows[] = {{"X5", "10", "X3", 0.1, 9}, {"X7", "35", "", 0.1, 3.5}, {"X3", "75", "", std::nullopt, 7.5}};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(lines[index].label.Str(), rows[index].label);
        EXPECT_EQ(lines[index].odds, rows[index].odds);
        EXPECT_EQ(lines[index].oddsTimes, rows[index].times);
        EXPECT_EQ(lines[index].oddsTimesUnder, !rows[index].times.empty());
        EXPECT_EQ(lines[index].bet, rows[index].bet);
        EXPECT_EQ(lines[index].win, rows[index].win);
    }
    EXPECT_EQ(lines[2].icon, "Symbol10");
    // The window's first column from the top: its bottom cell is cell 0.
    const HistoryCell& wild = round.steps[0].board.cells.at(kSize - 1);
    EXPECT_EQ(wild.sprite, "Symbol11");
    EXPECT_TRUE(wild.text.empty());
}

class SunnyShoreFiestaHistoryList : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunnyShoreFiesta");
    }
};

// In the list a free game's grid, won or bought, stands at 0.85 of its size and 9 higher; a main round's fills its
// place.
TEST_F(SunnyShoreFiestaHistoryList, AFreeGamesGridStandsSmallerAndHigherInTheList) {
    std::string cells = "1";
    for (int cell = 1; cell < kCells; ++cell) cells += ",2";
    for (const std::string_view kind : {"0", "1", "2"}) {
        SCOPED_TRACE(kind);
        const HistoryRound round =
            ReadRecord({.totalBet = 1, .result = fmt::format("{};10_2;1|{}", kind, cells), .bet = "0.1"});
        ASSERT_TRUE(round.thumbnail);
        Node& area = AddNode(Scenes::Root(), "Area", {}, {146, 98});
        round.thumbnail(area);
        const Node* holder = area.FindChild("FreeGrid");
        if (kind == "0") {
            EXPECT_EQ(holder, nullptr);
            EXPECT_NE(area.FindChild("Board"), nullptr);
            continue;
        }
        ASSERT_NE(holder, nullptr);
        EXPECT_FLOAT_EQ(holder->scale.x, 0.85f);
        EXPECT_FLOAT_EQ(holder->scale.y, 0.85f);
        EXPECT_FLOAT_EQ(holder->position.y, 9);
        EXPECT_NE(holder->FindChild("Board"), nullptr);
    }
}

}  // namespace
}  // namespace gh::sunny_shore_fiesta
