#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "games/slots/Tangy7/History.h"
#include "games/slots/Tangy7/Rules.h"
#include "rooms/GameDescriptor.h"

namespace gh::tangy7 {
namespace {

void Decode(GameInfo info) {
    for (const GameDescriptor& game : BuiltGames()) {
        if (std::ranges::count(game.kinds, GameKind::Tangy7) > 0) {
            GameData round;
            round.userData = UserData{};
            round.gameInfo = std::move(info);
            game.room.decode(round);
        }
    }
}

TEST(Tangy7Room, TheMarksThePagesAndThePotsComeBeforeTheCells) {
    std::vector<int> marks(kCells, 0);
    marks[5] = Lemon;
    Decode({.MagnificationForm = std::vector{5, 10, 25, 50, 200},
            .SlotIcon = std::vector<int>(kCells, Red7),
            .WildMultiplier = marks,
            .RightWild_X = std::vector<int>(2 * kCells, J)});
    EXPECT_EQ(Round().SlotInfo.size(), std::size_t{kCells});
    EXPECT_EQ(Round().SlotInfo_Frist.at(5), Lemon);
    EXPECT_EQ(Round().RightWild_X.size(), std::size_t{2 * kCells});
    EXPECT_EQ(Round().LineMagnificationForm, (std::vector{5, 10, 25, 50, 200}));
    DropSharedState();
}

TEST(Tangy7History, EachRoundOfARecordHasItsPageWithItsMarksAndWins) {
    const std::string page = "9,9,9,9,1,2,3,4,5,6,7,8,1,2,3,4,5,6,7,8";
    const std::string marks = "16,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const HistoryRow row{
        .totalBet = 0.25,
        .totalWin = 1.65,
        .result = fmt::format("{};{};;5_2;?{};{};93_10_6_0.4,163_40_5_1.25,", page, marks, page, marks),
        .bet = "0.01",
        .jpBonusWin = "1.25"};
    const HistoryRound round = ReadRecord(row);
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.note, "(5-2)");
    EXPECT_EQ(round.steps[0].board.cells[0].overlay, "Symbol16");
    EXPECT_TRUE(round.steps[0].lines.empty());
    ASSERT_EQ(round.steps[1].lines.size(), 2u);
    EXPECT_EQ(round.steps[1].lines[0].icon, "Symbol9");
    EXPECT_EQ(round.steps[1].lines[1].icon, "Symbol16");
    // A way writes its count and its number, at the record's bet; a pot its number of pots, at no bet.
    const HistoryLine& way = round.steps[1].lines[0];
    EXPECT_EQ(std::tuple(way.label.Str(), way.count.Str(), way.odds, way.bet),
              std::tuple("x3", "NUM:6", "10", std::optional(0.01)));
    const HistoryLine& pot = round.steps[1].lines[1];
    EXPECT_EQ(std::tuple(pot.iconText, pot.label.Str(), pot.odds, pot.bet),
              std::tuple("x5", "", "40", std::optional<double>()));
    EXPECT_LT(pot.iconTextHeight, 0) << "under the pot's picture";
    EXPECT_EQ(round.steps[1].total->bet, 0) << "the bet shows on the first page only";
    EXPECT_EQ(round.steps[1].total->win, 1.65) << "the record's whole win, its pots' too";

    EXPECT_ANY_THROW(ReadRecord({.result = "9,9;0,0;;"}));
    EXPECT_ANY_THROW(ReadRecord({.result = fmt::format("{};{};990_1_1_1,;", page, marks)}));
}

// A red 7's and a logo's picture stand in their win rows at three quarters of the other symbols' (1.2 to 1.6); a pot's
// at the others' size.
TEST(Tangy7History, RedSevenAndLogoWinsAreDrawnSmallerThanTheOthers) {
    const std::string cells = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
    const std::string marks = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const HistoryRound round =
        ReadRecord({.totalBet = 1,
                    .totalWin = 4,
                    .result = fmt::format("{};{};94_5_1_1,43_2_3_1,103_4_2_1,175_9_2_1;;", cells, marks)});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    for (const auto [line, icon, scale] :
         {std::tuple{0, "Symbol9", 0.75f}, {1, "Symbol4", 1.0f}, {2, "Symbol10", 0.75f}, {3, "Symbol17", 1.0f}}) {
        EXPECT_EQ(lines[line].icon, icon) << line;
        EXPECT_FLOAT_EQ(lines[line].iconScale, scale) << icon;
    }
    EXPECT_EQ(lines[0].label.Str(), "x4");
}

// On the detail a scatter stands larger than the other cells, and a wild's mark larger and a fruit's smaller than its
// cell, both set off to the right, as on the list's row, which draws cells and marks at one size; a symbol's own mark
// stays on its cell. An entry without its key, odds or win gets a blank row and adds nothing.
TEST(Tangy7History, TheDetailSizesScattersAndMarksAndLeavesAnUnfilledEntryBlank) {
    const std::string cells = "11,1,2,3,4,5,6,7,8,9,10,1,2,3,4,5,6,7,8,9";
    const std::string marks = "0,13,5,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const HistoryRound round = ReadRecord(
        {.totalBet = 1, .totalWin = 4, .result = fmt::format("{};{};_1_2_,43_2_3_4,;;", cells, marks), .bet = "0.1"});
    const HistoryBoard& detail = round.steps.at(0).board;
    EXPECT_FLOAT_EQ(detail.cells.at(0).scale.x, 1.25f);
    EXPECT_FLOAT_EQ(detail.cells.at(1).scale.x, 1);
    EXPECT_EQ(detail.cells.at(1).overlay, "WildMark13");
    EXPECT_FLOAT_EQ(detail.cells.at(1).overlayScale.x, 1.25f);
    EXPECT_FLOAT_EQ(detail.cells.at(2).overlayScale.x, 0.75f);
    EXPECT_GT(detail.cells.at(2).overlayShift.x, 0);
    EXPECT_EQ(detail.cells.at(3).overlayShift.x, 0) << "mark 3 sits on its cell";
    EXPECT_FLOAT_EQ(detail.cells.at(3).overlayScale.x, 1);
    ASSERT_TRUE(round.thumbnail);

    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].blank);
    EXPECT_EQ(lines[1].win, 4);
    EXPECT_EQ(round.steps.at(0).total->win, 4);
}

}  // namespace
}  // namespace gh::tangy7
