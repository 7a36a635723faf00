#include "games/slots/ProsperOak/History.h"

#include <gtest/gtest.h>

#include "games/history/HistoryPictures.h"
#include "games/slots/ProsperOak/Rules.h"
#include "tests/support/CoreTest.h"

namespace gh::prosper_oak {
namespace {

class ProsperOakHistory : public CoreTest {};

// Reels top to bottom: whole; one row low; two rows high; two rows low; one row high. 4 is a blank beside it.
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
         {Drawn{0, "Symbol20_Tall", 3, 0}, Drawn{1, "", 1, 0}, Drawn{3, "Blank", 1, 0}, Drawn{4, "Symbol20_Tall", 3, 0},
          Drawn{5, "", 1, 0}, Drawn{6, "Symbol20_Tall", 3, 2}, Drawn{7, "Blank", 1, 0},
          Drawn{11, "Symbol20_Tall", 3, 0}, Drawn{12, "Symbol20_Tall", 3, 1}, Drawn{13, "", 1, 0}}) {
        const HistoryCell& cell = board.cells.at(want.cell);
        EXPECT_EQ(cell.sprite, want.sprite) << "cell " << want.cell;
        EXPECT_EQ(cell.span, want.span) << "cell " << want.cell;
        EXPECT_EQ(cell.lift, want.lift) << "cell " << want.cell;
    }

    // Two rows stand out at the top (reel 2) and two at the bottom (reel 3): the window keeps the middle, and shrinks
    // to let them in.
    Node& area = AddNode(Scenes::Root(), "Area", {}, {300, 280});
    DrawHistoryBoard(area, board, true);
    const Node& window = area.Child("Board");
    EXPECT_NEAR(window.position.y, 0, 0.01);
    EXPECT_LE(window.size.y * 7 / 3.12f, area.size.y + 0.01f) << "seven rows fit";

    const HistoryRound base = ReadRecord({.result = "4,5,6,7,8,4,5,6,7,8,4,5,6,7,8;;;;"});
    EXPECT_EQ(base.steps.at(0).board.cells.at(0).sprite, "Symbol4") << "an eight is a blank only in a free round";
}

}  // namespace
}  // namespace gh::prosper_oak
