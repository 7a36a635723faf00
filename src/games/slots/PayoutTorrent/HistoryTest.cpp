#include "games/slots/PayoutTorrent/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"
#include "core/text/LocalizationManager.h"
#include "tests/support/CoreTest.h"

namespace gh::payout_torrent {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6";

// Each page of a bought round, the spin's and the respin's, is totalled at the bet it was bought for when it won,
// and has no total row when it did not. Nothing says that the round was bought.
TEST(PayoutTorrentHistory, EachPageOfABoughtRoundThatWonIsTotalledAtTheBetItWasBoughtFor) {
    const int multiple = std::exchange(Room().IndepGameBetMulti, 50);
    struct Case {
        const char* what;
        const char* spinWins;
        const char* respinWins;
    };
    for (const Case& c : {Case{"both won", "1_0_1_5_2.5,", "106_0_1_20_10,"},
                          Case{"only the respin", "", "106_0_1_20_10,"}, Case{"only the spin", "1_0_1_5_2.5,", ""}}) {
        SCOPED_TRACE(c.what);
        const HistoryRound round =
            ReadRecord({.totalBet = 100,
                        .result = fmt::format("{};{};{};{};2_0_10_1", kCells, c.spinWins, kCells, c.respinWins),
                        .bet = "0.1"});
        ASSERT_EQ(round.steps.size(), 2u);
        EXPECT_TRUE(round.marks.empty()) << "no mark of the purchase";
        for (const auto& [step, wins] : {std::pair{&round.steps[0], c.spinWins}, {&round.steps[1], c.respinWins}}) {
            if (*wins == '\0') {
                EXPECT_FALSE(step->total);
                continue;
            }
            ASSERT_TRUE(step->total);
            EXPECT_EQ(step->total->bet, 2);
            EXPECT_EQ(step->total->win, step->lines.at(0).win.value_or(0));
        }
    }
    Room().IndepGameBetMulti = multiple;
}

// The spin that wins a free game is listed in the free game's colour; its detail is not, as a free spin's is.
TEST(PayoutTorrentHistory, TheListColoursTheWholeFreeGameAndTheDetailOnlyItsFreeSpins) {
    for (const auto& [played, freeSpin] : {std::pair{"0", false}, std::pair{"3", true}}) {
        SCOPED_TRACE(played);
        const HistoryRound round =
            ReadRecord({.totalBet = 25, .result = fmt::format("{};;;;1_1_10_{}", kCells, played), .bet = "1"});
        EXPECT_TRUE(round.free);
        ASSERT_EQ(round.steps.size(), 1u);
        EXPECT_EQ(round.steps[0].free, freeSpin);
        EXPECT_EQ(round.note, fmt::format("(10-{})", played));
    }
    EXPECT_FALSE(ReadRecord({.totalBet = 25, .result = fmt::format("{};;;;", kCells), .bet = "1"}).free);
}

// A win's pay is written as an amount, like its win, whatever its multiplier: a line's and a burst's alike. A burst is
// written "X" and its bombs, with no picture, at the line bet as a line is.
TEST(PayoutTorrentHistory, AWinsPayIsWrittenAsAnAmount) {
    const double rate = std::exchange(UserInterfaceInfo().History_MoneyRate, 2);
    ASSERT_NE(HistoryText(5), "5") << "the amount must read otherwise for the test to tell";
    const HistoryRound round = ReadRecord(
        {.totalBet = 25, .result = fmt::format("{};1_0_1_5_2.5,3_0_2_5_5,106_0_1_20_10,;;;", kCells), .bet = "1"});
    ASSERT_EQ(round.steps.size(), 1u);
    const std::vector<HistoryLine>& lines = round.steps[0].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].odds, HistoryText(5));
    EXPECT_EQ(lines[1].odds, HistoryText(5)) << "the multiplier stays out of the pay";
    EXPECT_EQ(lines[2].odds, HistoryText(20));
    EXPECT_EQ(lines[2].label, "X6");
    EXPECT_TRUE(lines[2].icon.empty());
    EXPECT_TRUE(lines[2].path.empty());
    EXPECT_EQ(lines[2].bet, lines[0].bet);
    UserInterfaceInfo().History_MoneyRate = rate;
}

// A free spin's wilds are drawn doubled in the detail when its type is 7 or even, and while it counts its spins.
TEST(PayoutTorrentHistory, AFreeSpinOfTypeSevenOrEvenDoublesItsWilds) {
    struct Case {
        const char* free;
        bool doubled;
    };
    for (const Case& c :
         {Case{"1_2_10_3", true}, Case{"1_7_10_3", true}, Case{"1_8_10_3", true}, Case{"1_1_10_3", false},
          Case{"1_3_10_3", false}, Case{"1_0_10_3", false}, Case{"1_2_10_0", false}, Case{"", false}}) {
        SCOPED_TRACE(c.free);
        const HistoryRound round =
            ReadRecord({.totalBet = 25, .result = fmt::format("10,2,3,4,5,6,7,8,9,1,2,3,4,5,6;;;;{}", c.free)});
        EXPECT_EQ(round.steps.at(0).board.cells.at(0).sprite, c.doubled ? "Symbol12" : "Symbol10");
    }
}

// A win entry cut short, a line's or a burst's, is an empty row: no line, no pay and no win.
TEST(PayoutTorrentHistory, AnEntryWithoutItsFieldsIsAnEmptyRow) {
    const HistoryRound round =
        ReadRecord({.totalBet = 25, .result = fmt::format("{};1_0_1_5,106_0_1_20,;;;", kCells), .bet = "1"});
    ASSERT_EQ(round.steps[0].lines.size(), 2u);
    for (const HistoryLine& line : round.steps[0].lines) {
        EXPECT_TRUE(line.path.empty());
        EXPECT_EQ(line.label, Phrase());
        EXPECT_EQ(line.odds, "-");
        EXPECT_FALSE(line.win.has_value());
    }
    EXPECT_FALSE(round.steps[0].total) << "nothing is totalled";
}

// The respin's page is titled " Respin " in every language; the spin's page has no title.
using PayoutTorrentHistoryTitles = CoreTest;
TEST_F(PayoutTorrentHistoryTitles, TheRespinPageIsTitledRespinInEveryLanguage) {
    for (const TargetLanguage language : {TargetLanguage::English, TargetLanguage::Chinese_Simple,
                                          TargetLanguage::Chinese_Traditional, TargetLanguage::Vietnamese}) {
        SCOPED_TRACE(EnumName(language));
        Localization().SwitchLanguage(language);
        const HistoryRound round =
            ReadRecord({.totalBet = 25, .result = fmt::format("{};;{};;", kCells, kCells), .bet = "1"});
        ASSERT_EQ(round.steps.size(), 2u);
        EXPECT_EQ(round.steps[0].title.Str(), "");
        EXPECT_EQ(round.steps[1].title.Str(), " Respin ");
    }
}

}  // namespace
}  // namespace gh::payout_torrent
