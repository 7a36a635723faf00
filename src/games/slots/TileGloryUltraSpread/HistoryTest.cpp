// Records as the server writes them, read as the history window shows them.
#include <gmock/gmock.h>

#include "games/slots/TileCascade/Scene.h"
#include "games/slots/TileGloryUltraSpread/Manager.h"

namespace gh::tile_glory {
namespace {

using testing::ElementsAre;

std::string Board(const std::string& first) {
    std::string board = first;
    for (int cell = 1; cell < 23; ++cell) {
        board += ",1";
    }
    return board;
}

// A tile that the game doesn't know draws nothing; a key that is no whole number is the super scatters' prize.
TEST(TileGloryUltraSpreadHistory, ReadsStepsPrizesAndUnknownTiles) {
    HistoryRow row{.totalBet = 0.2,
                   .result = Board("99") + "!1!91_0.9_1_0.18,SS3_5000_1_1000;" + Board("21") + "!2!;1_14_3",
                   .bet = "0.2"};
    const HistoryRound round = tile_cascade::ReadRecord(row, GloryEdition());
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[0].board.cells[0].sprite, "");
    EXPECT_EQ(round.steps[1].board.cells[0].sprite, "Symbol21");
    ASSERT_EQ(round.steps[0].lines.size(), 2u);
    EXPECT_EQ(round.steps[0].lines[0].icon, "Symbol9");
    EXPECT_EQ(round.steps[0].lines[1].icon, "Symbol21");
    EXPECT_EQ(round.steps[0].lines[1].label.Str(), "X 3  NUM = 1");
    EXPECT_EQ(round.steps[1].title.Str(), "R-1");
    EXPECT_TRUE(round.free);
    EXPECT_EQ(round.note, "(14-3)");
    EXPECT_EQ(round.steps[0].total->bet, 0);
}

}  // namespace
}  // namespace gh::tile_glory
