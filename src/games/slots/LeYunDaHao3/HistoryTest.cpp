#include "games/slots/LeYunDaHao3/History.h"

#include <gtest/gtest.h>

#include "core/text/LocalizationManager.h"
#include "engine/widgets/Text.h"
#include "games/slots/LeYunDaHao3/Rules.h"
#include "tests/support/ClientTest.h"

namespace gh::le_yun {
namespace {

// A free round's 20 cells, server order: reels' three lower rows, then the top row (15 + reel).
constexpr std::string_view kFreeCells = "1,2,3,4,5,6,7,8,1,2,3,4,5,6,7,17,2,3,4,5";
constexpr std::string_view kFreeValues = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,150,0,0,0,0";

HistoryRound Read(std::string_view result) {
    return ReadRecord({.totalBet = 0.88, .result = std::string(result), .betLevel = "88", .betUnit = "0.01"});
}

// In the game, whose pictures and words the records use.
class LeYunDaHao3History : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LeYunDaHao3");
    }
};

TEST_F(LeYunDaHao3History, ABonusGameLiftsItsBoardOverItsCaptionInTheList) {
    const HistoryRound bonus = Read("10,11,12,13,14,15,1,2,3,4,5,6,7,8,1;;;;;;");
    ASSERT_TRUE(bonus.thumbnail) << "six coins";
    Node& area = AddNode(Scenes::Root(), "Area", {}, {146, 98});
    bonus.thumbnail(area);
    EXPECT_FLOAT_EQ(area.Child("Lifted").position.y, 10);
    EXPECT_EQ(area.Child("Caption").Get<Text>().GetText(), Tr("ly.bonus_game").Str());
    EXPECT_TRUE(bonus.note.empty()) << "the caption says it once";

    EXPECT_FALSE(Read("10,11,12,13,14,1,1,2,3,4,5,6,7,8,1;;;;;;").thumbnail) << "five coins are a plain spin";
}

// The base board shows each coin as the red one with its value printed on it; collectors, SpinAgain and mirrors as a
// red 8.
TEST_F(LeYunDaHao3History, TheBaseBoardDrawsEveryCoinKindAsARedCoin) {
    const HistoryRound round = Read("10,15,16,17,18,19,24,13,1,9,2,3,4,5,6;;;;;;");
    const std::vector<HistoryCell>& cells = round.steps.at(0).board.cells;
    ASSERT_EQ(cells.size(), 15u);
    const std::string_view values[] = {"8", "888", "8", "8", "8", "8", "8", "68"};
    for (int cell = 0; cell < std::ssize(values); ++cell) {
        EXPECT_EQ(cells.at(cell).sprite, "CoinKind0") << cell;
        EXPECT_EQ(cells.at(cell).text, values[cell]) << cell;
    }
    EXPECT_EQ(cells.at(8).sprite, "Symbol1");
    EXPECT_EQ(cells.at(9).sprite, "Symbol9");
    EXPECT_TRUE(cells.at(9).text.empty());
    EXPECT_TRUE(round.thumbnail) << "eight coins of any kind make a bonus game";
}

// The lock covers the top row of a free round unless its extra bet or the eight-spin game opened it.
TEST_F(LeYunDaHao3History, TheTopRowOfAFreeRoundIsLockedAsItsGameWasPlayed) {
    struct Case {
        std::string_view bought, extraBet;
        bool locked, boughtMark, extraMark;
    };
    for (const Case& c :
         {Case{"", "", true, false, false}, Case{"", "1", false, false, true}, Case{"1", "", true, true, false},
          Case{"1", "1", true, true, false}, Case{"2", "", false, true, true}}) {
        SCOPED_TRACE(fmt::format("bought '{}', extra bet '{}'", c.bought, c.extraBet));
        const HistoryRound round = Read(fmt::format("{};;{};;;{};{}", kFreeCells, kFreeValues, c.bought, c.extraBet));
        const std::vector<HistoryCell>& cells = round.steps.at(0).board.cells;
        ASSERT_EQ(cells.size(), 20u);
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(cells.at(4 * reel).sprite == "TopLock", c.locked) << "reel " << reel;
            EXPECT_NE(cells.at(4 * reel + 1).sprite, "TopLock");
        }
        if (!c.locked) EXPECT_EQ(cells.at(0).text, "150") << "the gold collector on the open row keeps its value";
        EXPECT_EQ(std::ranges::count(round.marks, Tr("history.bought")), c.boughtMark ? 1 : 0);
        EXPECT_EQ(std::ranges::count(round.marks, Tr("history.extraBet")), c.extraMark ? 1 : 0);
    }
}

TEST_F(LeYunDaHao3History, TheDetailCountsCoinsInTheOddsColumnAndABonusGameBetsItsLevel) {
    // Six coins make a bonus game; the gold coins paid three times, the green ones nothing, and the jackpot 9.
    const HistoryRound bonus = Read("10,11,12,13,14,15,1,2,3,4,5,6,7,8,1;53_4_10_2.5,13_0_5_1;;0_40,,3_150,,9;;;");
    const HistoryStep& spin = bonus.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 4u) << "the coins that paid nothing have no line";

    EXPECT_EQ(spin.lines[0].icon, "Symbol5");
    EXPECT_EQ(spin.lines[0].label.Str(), "X3   Num : 4");
    EXPECT_EQ(spin.lines[0].odds, "10");
    EXPECT_TRUE(spin.lines[1].label.IsEmpty()) << "no ways, no count";

    const HistoryLine& gold = spin.lines[2];
    EXPECT_EQ(gold.icon, "CoinKind2");
    EXPECT_TRUE(gold.label.IsEmpty());
    EXPECT_EQ(gold.odds, "3");
    EXPECT_EQ(gold.bet, 0.01);
    EXPECT_EQ(gold.win, 150);

    const HistoryLine& jackpot = spin.lines[3];
    EXPECT_EQ(jackpot.icon, "JackpotPlate");
    EXPECT_TRUE(jackpot.label.IsEmpty());
    EXPECT_EQ(jackpot.odds, "-");
    EXPECT_FALSE(jackpot.bet);

    ASSERT_TRUE(spin.total);
    EXPECT_TRUE(spin.total->plainBet);
    EXPECT_DOUBLE_EQ(spin.total->bet, 0.88) << "unit 0.01 at level 88";
    EXPECT_DOUBLE_EQ(spin.total->win, 2.5 + 1 + 150 + 9);
    EXPECT_EQ(spin.totalLabel, Phrase("Total"));
    EXPECT_FLOAT_EQ(spin.lineHeight, 112);
    EXPECT_FLOAT_EQ(spin.tableLength, (2 + 2) * 112) << "two awards, and the gold and green coins' entries";
    EXPECT_FLOAT_EQ(Read("10,1,1,1,1,1,1,2,3,4,5,6,7,8,1;;;0_40,0_30,3_150,,;;;").steps.at(0).tableLength, 3 * 112)
        << "coins that paid nothing keep their room, though they have no line";
    EXPECT_FLOAT_EQ(Read("10,1,1,1,1,1,1,2,3,4,5,6,7,8,1;;;;;;").steps.at(0).tableLength, 0);

    EXPECT_FALSE(Read("10,11,12,13,14,1,1,2,3,4,5,6,7,8,1;53_4_10_2.5;;;;;").steps.at(0).total)
        << "five coins: the window's own total, on the record's bet";
}

// A key of none of the eight symbols that pay has the award picture of its own; each symbol's keys have the symbol's.
TEST_F(LeYunDaHao3History, AnAwardOfAnotherKeyHasTheOtherAwardsPicture) {
    const HistoryRound round = Read("1,2,3,4,5,6,7,8,1,2,3,4,5,6,7;13_1_5_1,85_1_5_1,93_1_5_1,12_1_5_1,86_1_5_1;;;;;");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 5u);
    const char* icons[] = {"Symbol1", "Symbol8", "OtherAward", "OtherAward", "OtherAward"};
    for (std::size_t line = 0; line < lines.size(); ++line) EXPECT_EQ(lines[line].icon, icons[line]) << line;
}

// An award entry short of any of its four fields draws no line and adds nothing to the total; it keeps its room.
TEST_F(LeYunDaHao3History, AnAwardEntryWithoutAllFourFieldsDrawsNoLine) {
    const HistoryStep spin = Read("1,2,3,4,5,6,7,8,1,2,3,4,5,6,7;13_1_5_1,23_2_5,33__5_4,43_1_5_2;;;;;").steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].icon, "Symbol1");
    EXPECT_EQ(spin.lines[1].icon, "Symbol4");
    EXPECT_FLOAT_EQ(spin.tableLength, 4 * 112);
}

// The list's captions are the game's own words, in every language.
TEST_F(LeYunDaHao3History, TheListsCaptionsReadTheSameInEveryLanguage) {
    for (const TargetLanguage language : {TargetLanguage::Chinese_Simple, TargetLanguage::English}) {
        Localization().SwitchLanguage(language);
        EXPECT_EQ(Tr("ly.step_by_step").Str(), "Step By Step");
        EXPECT_EQ(Tr("ly.bonus_game").Str(), "Bonus Game");
    }
}

// A free round prints the record's value on every coin and mirror, over the plain picture of its kind, and a bought
// one stands on a plate of its own; "Step By Step" and the marks of how it was played are the list's and the detail's.
TEST_F(LeYunDaHao3History, AFreeRoundPrintsEveryValueOverThePictureOfItsKind) {
    // Server order: reel 0's three lower rows hold a red coin, a mirror and the spin again; the top row is open.
    const std::string cells = "10,20,18,4,5,6,7,8,1,2,3,4,5,6,7,16,17,3,4,5";
    const std::string values = "30,60,5,0,0,0,0,0,0,0,0,0,0,0,0,90,120,0,0,0";
    const HistoryRound round = Read(fmt::format("{};;{};;;2;", cells, values));
    const std::vector<HistoryCell>& board = round.steps.at(0).board.cells;
    ASSERT_EQ(board.size(), 20u);
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"CoinKind1", "90"}, {"CoinKind0", "30"}, {"CoinKind3", "60"}, {"CoinKind0", "5"}};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(board.at(row).sprite, expected[row].first);
        EXPECT_EQ(board.at(row).text, expected[row].second);
    }
    EXPECT_EQ(board.at(4).sprite, "CoinKind2");
    EXPECT_EQ(board.at(4).text, "120");
    EXPECT_EQ(board.at(5).text, "") << "a plain symbol";
    EXPECT_TRUE(round.steps[0].board.freePlate) << "bought";
    EXPECT_FALSE(Read(fmt::format("{};;{};;;;1", cells, values)).steps[0].board.freePlate);

    EXPECT_EQ(round.listNote, Tr("ly.step_by_step").Str());
    EXPECT_TRUE(round.note.empty()) << "the detail has no such words";
    EXPECT_TRUE(round.marksInDetail);
    EXPECT_FALSE(round.marks.empty());
    EXPECT_EQ(round.steps[0].totalLabel, Phrase("Total")) << "in a free round too";
}

}  // namespace
}  // namespace gh::le_yun
