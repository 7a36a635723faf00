#include "games/slots/NovaLounge/History.h"

#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"

namespace gh::nova_lounge {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6";

class NovaLoungeHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    // A record of the given mode and free-game text whose spins won these awards, one spin each.
    static HistoryRound Read(std::string_view mode, std::string_view free, std::vector<std::string_view> awards) {
        std::string spins;
        for (const std::string_view spin : awards) {
            spins += fmt::format("{}{}|1|{}", spins.empty() ? "" : "~", kCells, spin);
        }
        return ReadRecord({.totalBet = 600, .result = fmt::format("{};{};{}", mode, free, spins), .bet = "1"});
    }
};

// The bought spin is totalled at the bet it was played at when it won, and has no total row when it didn't; its
// respins are totalled without a bet.
TEST_F(NovaLoungeHistory, ABoughtSpinIsTotalledAtItsBetOnlyIfItWonAndItsRespinsWithoutOne) {
    Room().IndepGameBetMulti = 60;
    const HistoryRound won = Read("2", "10_0", {"1_0_5_5", "2_0_3_3", ""});
    EXPECT_EQ(won.detailMarks.size(), 1u);
    ASSERT_TRUE(won.steps.at(0).total);
    EXPECT_EQ(won.steps[0].total->bet, 10);
    EXPECT_EQ(won.steps[0].total->win, 5);
    ASSERT_TRUE(won.steps.at(1).total);
    EXPECT_EQ(won.steps[1].total->bet, 0) << "a respin shows no bet";
    EXPECT_EQ(won.steps[1].total->win, 3);
    EXPECT_FALSE(won.steps.at(2).total) << "a respin without a win has no total row";

    const HistoryRound lost = Read("2", "10_0", {""});
    EXPECT_EQ(lost.detailMarks.size(), 1u);
    EXPECT_FALSE(lost.steps.at(0).total);
}

// A free spin's lines carry that spin's multiplier under their odds. Any round of a bought game stands on its own
// plate and is totalled at the bet it was played at.
TEST_F(NovaLoungeHistory, FreeSpinsShowTheirMultiplierAndABoughtGamesRoundsTheirBet) {
    Room().IndepGameBetMulti = 60;
    const auto read = [](std::string_view mode, std::string_view free) {
        const std::string spins = fmt::format("{0}|2_|1_0_5_10~{0}|2_|2_0_3_6", kCells);
        return ReadRecord({.totalBet = 600, .result = fmt::format("{};{};{}", mode, free, spins), .bet = "1"});
    };
    struct Case {
        std::string_view mode, free;
        std::string_view times;  // under the odds
        bool boughtPlate;
        double bet;
    };
    const Case cases[] = {
        {"0", "", "", false, 600},      {"1", "8_0", "", false, 600},  // the spin that won the free game
        {"1", "8_3", "2X", false, 600}, {"2", "10_0", "", false, 10},  // the spin that bought it
        {"2", "10_4", "2X", true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{};{}", c.mode, c.free));
        const HistoryRound round = read(c.mode, c.free);
        ASSERT_EQ(round.steps.size(), 2u);
        EXPECT_EQ(round.steps[0].lines.at(0).odds, "5");
        EXPECT_EQ(round.steps[1].lines.at(0).odds, "3");
        for (const HistoryStep& step : round.steps) {
            EXPECT_EQ(step.lines.at(0).oddsTimes, c.times);
            EXPECT_EQ(step.lines.at(0).oddsTimesUnder, !c.times.empty()) << "raised over the multiplier's badge";
        }
        // The plate is drawn for a free spin alone.
        EXPECT_EQ(round.free && round.steps[0].board.freePlate, c.boughtPlate);
        EXPECT_EQ(round.free && round.steps[1].board.freePlate, c.boughtPlate);
        if (c.bet != 600) {
            ASSERT_TRUE(round.steps[0].total);
            EXPECT_EQ(round.steps[0].total->bet, c.bet);
            EXPECT_EQ(round.steps[1].total->bet, 0) << "a respin shows no bet";
        } else {
            EXPECT_FALSE(round.steps[0].total) << "the record's bet and the sum of the lines";
        }
    }
}

// Every page is titled by the free game's counts, a single spin's too, and a respin's by its number after them.
// A free spin's board carries its own multiplier, which the list does not show.
TEST_F(NovaLoungeHistory, RespinPagesAreTitledAndFreeSpinsCarryTheirOwnMultiplier) {
    const auto read = [](std::string_view mode, std::string_view free, int spins) {
        std::string text;
        for (int spin = 0; spin < spins; ++spin)
            text += fmt::format("{}{}|{}_|1_0_5_10", spin ? "~" : "", kCells, spin + 2);
        return ReadRecord({.totalBet = 600, .result = fmt::format("{};{};{}", mode, free, text), .bet = "1"});
    };
    const HistoryRound free = read("1", "8_3", 3);
    ASSERT_EQ(free.steps.size(), 3u);
    EXPECT_EQ(free.steps[0].title.Str(), "(8-3)");
    EXPECT_EQ(free.steps[1].title.Str(), "(8-3) Respin 1");
    EXPECT_EQ(free.steps[2].title.Str(), "(8-3) Respin 2");
    EXPECT_EQ(free.steps[0].boardNote, "2X");
    EXPECT_EQ(free.steps[2].boardNote, "4X");
    EXPECT_TRUE(free.marks.empty()) << "the list's row has no multiplier";

    const HistoryRound base = read("0", "", 2);
    EXPECT_EQ(base.steps[0].title.Str(), "");
    EXPECT_EQ(base.steps[1].title.Str(), " Respin 1");
    EXPECT_EQ(base.steps[1].boardNote, "");
    EXPECT_EQ(read("1", "8_3", 1).steps[0].title.Str(), "(8-3)") << "one spin";
    EXPECT_EQ(read("0", "", 1).steps[0].title.Str(), "") << "one spin outside a free game";
    EXPECT_EQ(read("1", "8_0", 1).steps[0].boardNote, "") << "the spin that won the free game";
}

// A spin's table has rows 112 high and scrolls over 112 for each award piece, an empty one too, and 336 more; a free
// game's board rises 10 in the list, over its counts; a bought round is marked in the detail alone.
TEST_F(NovaLoungeHistory, TablesLeaveRoomUnderTheAwardsAndTheListShowsBoardAndCountsAlone) {
    const HistoryRound round = Read("0", "", {"1_0_5_5,2_0_3_3,", ""});
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[0].lineHeight, 112);
    EXPECT_EQ(round.steps[0].tableLength, 3 * 112 + 336) << "two awards and the empty piece after the last ','";
    EXPECT_EQ(round.steps[1].tableLength, 336) << "no award piece";
    EXPECT_EQ(round.listNoteRise, 0);

    Room().IndepGameBetMulti = 60;
    const HistoryRound bought = Read("2", "10_4", {"1_0_5_5"});
    EXPECT_EQ(bought.listNoteRise, 10);
    EXPECT_TRUE(bought.marks.empty()) << "the list's row";
    EXPECT_EQ(bought.detailMarks.size(), 1u);
    EXPECT_EQ(Read("1", "8_3", {""}).listNoteRise, 10);
}

// An award that the record leaves part unfilled keeps an empty row, and the awards after it still show and add up.
TEST_F(NovaLoungeHistory, AnAwardLeftPartUnfilledKeepsAnEmptyRowAndTheRestFollow) {
    const HistoryRound round = Read("0", "", {"1_0_5_5,2_0__3,3_0_4_4"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0].blank);
    EXPECT_TRUE(lines[1].blank);
    EXPECT_FALSE(lines[1].win);
    EXPECT_FALSE(lines[2].blank);
    EXPECT_EQ(lines[2].odds, "4");
    EXPECT_EQ(lines[2].win, 4);
}

// The detail's board is a free game's only in a free or bought game's round with free spins played; the list goes by
// the counts alone.
TEST_F(NovaLoungeHistory, TheDetailDrawsAFreeBoardOnlyForAFreeOrBoughtRound) {
    struct Case {
        std::string_view mode, free;
        bool detailFree;
    };
    const Case cases[] = {{"0", "", false},   {"0", "8_3", false},  {"1", "8_0", false},
                          {"1", "8_3", true}, {"2", "10_0", false}, {"2", "10_4", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{};{}", c.mode, c.free));
        const HistoryRound round = Read(c.mode, c.free, {"1_0_5_5", ""});
        for (const HistoryStep& step : round.steps) {
            EXPECT_EQ(step.free.value_or(round.free), c.detailFree);
        }
    }
}

}  // namespace
}  // namespace gh::nova_lounge
