#include "games/slots/ProsperOak/History.h"

#include <gtest/gtest.h>

#include "games/history/HistoryPictures.h"
#include "games/slots/ProsperOak/Rules.h"
#include "tests/support/CoreTest.h"

namespace gh::prosper_oak {
namespace {

class ProsperOakHistory : public CoreTest {};

// Reels top to bottom: whole; one row low; two rows high; two rows low; one row high. 4 is a blank beside it. A reel
// whose animal stood low rises by as many rows, its blanks out at the top, so that the animal is whole in the window.
constexpr std::string_view kTigers = "20,20,20, 4,20,20, 20,4,4, 4,4,20, 20,20,4";

TEST_F(ProsperOakHistory, AFreeRoundsBigAnimalIsDrawnWholeWhereverItStood) {
    const std::string cells = [] {
        std::string text(kTigers);
        std::erase(text, ' ');
        return text;
    }();
    const HistoryRound round = ReadRecord({.result = cells + ";;;;3_8"});
    const HistoryBoard& board = round.steps.at(0).board;
    struct Drawn {
        int cell;
        std::string sprite;
        int span, lift;
    };
    for (const Drawn& want :
         {Drawn{0, "Symbol20_Tall", 3, 0}, Drawn{1, "", 1, 0}, Drawn{3, "Blank", 1, 1}, Drawn{4, "Symbol20_Tall", 3, 1},
          Drawn{5, "", 1, 1}, Drawn{6, "Symbol20_Tall", 3, 2}, Drawn{7, "Blank", 1, 0}, Drawn{9, "Blank", 1, 2},
          Drawn{10, "Blank", 1, 2}, Drawn{11, "Symbol20_Tall", 3, 2}, Drawn{12, "Symbol20_Tall", 3, 1},
          Drawn{13, "", 1, 0}}) {
        const HistoryCell& cell = board.cells.at(want.cell);
        EXPECT_EQ(cell.sprite, want.sprite) << "cell " << want.cell;
        EXPECT_EQ(cell.span, want.span) << "cell " << want.cell;
        EXPECT_EQ(cell.lift, want.lift) << "cell " << want.cell;
    }

    // Two rows stand out at the top (reels 2 and 3) and none at the bottom: the window shrinks to let them in.
    Node& area = AddNode(Scenes::Root(), "Area", {}, {300, 280});
    DrawHistoryBoard(area, board, true);
    const Node& window = area.Child("Board");
    EXPECT_LT(window.position.y, 0) << "the window stands under the rows over it";
    EXPECT_LE(window.size.y * 5 / 3.12f, area.size.y + 0.01f) << "five rows fit";

    // An empty fifth section reads as "0_0", which counts as a free-game section; one that begins with '_' does not.
    for (const auto& [free, eight] :
         {std::pair{"", "Blank"}, std::pair{"0_0", "Blank"}, std::pair{"_5_2", "Symbol4"}}) {
        const HistoryRound base = ReadRecord({.result = fmt::format("4,5,6,7,8,4,5,6,7,8,4,5,6,7,8;;;;{}", free)});
        EXPECT_EQ(base.steps.at(0).board.cells.at(0).sprite, eight) << "'" << free << "'";
        EXPECT_EQ(base.steps.at(0).board.cells.at(1).sprite, "Symbol5") << "'" << free << "'";
    }
}

// The free game's type says which animal is drawn; an animal that no blanks frame shows only its part in the window.
TEST_F(ProsperOakHistory, TheFreeTypesAnimalStandsOutOnlyWhereBlanksFrameIt) {
    // Reels top to bottom: out at the top, unframed; out at the top over a blank; out at the bottom, unframed; out at
    // the bottom under two blanks; none.
    const HistoryRound round = ReadRecord({.result = "18,5,6,18,18,4,5,18,18,4,4,18,5,6,7;;;;3_8_3"});
    const HistoryBoard& board = round.steps.at(0).board;
    struct Drawn {
        int cell;
        int lift;
        bool clipped;
    };
    for (const Drawn& want : {Drawn{0, 2, true}, Drawn{3, 1, false}, Drawn{7, 0, true}, Drawn{11, 2, false}}) {
        const HistoryCell& cell = board.cells.at(want.cell);
        EXPECT_EQ(cell.sprite, fmt::format("Symbol{}_Tall", int{TigerBig})) << "cell " << want.cell;
        EXPECT_EQ(cell.lift, want.lift) << "cell " << want.cell;
        EXPECT_EQ(cell.clipped, want.clipped) << "cell " << want.cell;
    }
}

// A reel whose animal cells are apart, the end of one at the top and the start of another at the bottom, draws each
// from its own cells, and not as the whole animal of the reel before it.
TEST_F(ProsperOakHistory, AReelThatFitsNoClassDrawsEachAnimalFromItsOwnCells) {
    const HistoryRound round = ReadRecord({.result = "19,19,19,19,5,19,5,6,7,5,6,7,5,6,7;;;;3_8_3"});
    const HistoryBoard& board = round.steps.at(0).board;
    struct Drawn {
        int cell;
        int lift;
        bool clipped;
    };
    for (const Drawn& want : {Drawn{0, 0, false}, Drawn{3, 2, true}, Drawn{5, 0, true}}) {
        const HistoryCell& cell = board.cells.at(want.cell);
        EXPECT_EQ(cell.sprite, fmt::format("Symbol{}_Tall", int{TigerBig})) << "cell " << want.cell;
        EXPECT_EQ(cell.span, 3) << "cell " << want.cell;
        EXPECT_EQ(cell.lift, want.lift) << "cell " << want.cell;
        EXPECT_EQ(cell.clipped, want.clipped) << "cell " << want.cell;
    }
    EXPECT_EQ(board.cells.at(4).sprite, "Symbol5") << "the cell between them keeps its symbol";
}

// The eights' win shows the blank that the round's eights are drawn as, and the eight itself where they are eights.
TEST_F(ProsperOakHistory, TheEightsWinIsPicturedAsTheRoundDrawsItsEights) {
    for (const auto& [free, icon] :
         {std::pair{"", "Blank"}, std::pair{"3_8_2", "Blank"}, std::pair{"_5_2", "Symbol4"}}) {
        const HistoryRound round =
            ReadRecord({.result = fmt::format("4,5,6,4,5,6,4,5,6,7,8,9,7,8,9;2_1_3_0.3,4_1_5_0.5;;;{}", free)});
        const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].icon, icon) << "'" << free << "'";
        EXPECT_EQ(lines[1].icon, fmt::format("Symbol{}", int{J})) << "'" << free << "'";
    }
}

// The fifth piece: "(total-played)" once the free game runs, "( Free )" while it has only its animal, else nothing.
TEST_F(ProsperOakHistory, TheFreeGameIsNotedOnlyOnceItHasSomethingToSay) {
    struct Case {
        std::string_view free, note;
        bool freeLook;
    };
    for (const Case& c : {Case{"", "", false}, Case{"0_0", "", false}, Case{"3_0", "", false},
                          Case{"3_10_2", "(3-10)", true}, Case{"0_0_4", "( Free )", false}, Case{"_5_2", "", false}}) {
        const HistoryRound round = ReadRecord({.result = fmt::format("5,5,5,6,6,6,7,7,7,8,8,8,9,9,9;;;;{}", c.free)});
        EXPECT_EQ(round.note, c.note) << "'" << c.free << "'";
        EXPECT_EQ(round.free, c.freeLook) << "'" << c.free << "'";
        EXPECT_EQ(round.tallRow, !c.note.empty()) << "a noted round has a tall row: '" << c.free << "'";
    }
}

TEST_F(ProsperOakHistory, TheDetailListsWaysJackpotAndScatterAsTheRecordGivesThem) {
    const HistoryRound round = ReadRecord({.totalBet = 2,
                                           .result = "5,5,5,6,6,6,7,7,7,8,8,8,9,9,9;16_12_1000_3.5,13_0_5_1;2_500_0;"
                                                     "44_10_20;",
                                           .betUnit = "0.5"});
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 5u);

    const HistoryLine& monkeys = spin.lines[0];
    EXPECT_EQ(monkeys.icon, fmt::format("Symbol{}", int{Monkey}));
    EXPECT_EQ(monkeys.label, Tr("po.history.reels_number", 3, 12));
    EXPECT_EQ(monkeys.odds, "1,000");
    EXPECT_EQ(monkeys.bet, 0.5);
    EXPECT_EQ(spin.lines[1].label, Tr("po.history.reels", 3)) << "no ways, no number";

    EXPECT_EQ(spin.lines[2].icon, "EggPrize2");
    EXPECT_EQ(spin.lines[2].win, 500);
    EXPECT_EQ(spin.lines[3].icon, "EggPrize0") << "the bonus has its line even when it is nothing";
    EXPECT_EQ(spin.lines[3].win, 0);
    for (const HistoryLine& jackpot : {spin.lines[2], spin.lines[3]}) {
        EXPECT_TRUE(jackpot.label.IsEmpty());
        EXPECT_EQ(jackpot.odds, "-");
        EXPECT_FALSE(jackpot.bet);
    }

    const HistoryLine& scatter = spin.lines[4];
    EXPECT_EQ(scatter.icon, fmt::format("Symbol{}", int{SCATTER}));
    EXPECT_EQ(scatter.label, Phrase("x4")) << "ten times is four scatters";
    EXPECT_EQ(scatter.odds, "10");
    EXPECT_FALSE(scatter.bet);
    ASSERT_TRUE(spin.total);
    EXPECT_DOUBLE_EQ(spin.total->win, 3.5 + 1 + 500 + 20);

    const HistoryRound noJackpot = ReadRecord({.result = "5,5,5,6,6,6,7,7,7,8,8,8,9,9,9;;2_0_30;0_0;"});
    EXPECT_TRUE(noJackpot.steps.at(0).lines.empty()) << "a jackpot of \"0\" and a scatter key of \"0\" show nothing";
    const HistoryRound scatterKeyInWays =
        ReadRecord({.result = "5,5,5,6,6,6,7,7,7,8,8,8,9,9,9;44_1_10_2;;;", .betUnit = "1"});
    EXPECT_FALSE(scatterKeyInWays.steps.at(0).lines.at(0).bet) << "a scatter's key has no bet";
}

}  // namespace
}  // namespace gh::prosper_oak
