// Records as the server writes them, read as the history window shows them.
#include <gmock/gmock.h>

#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "games/slots/TileCascade/Scene.h"
#include "games/slots/TileTriumph/Manager.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::tile_triumph {
namespace {

std::string Board() {
    std::string board = "8";
    for (int cell = 1; cell < 20; ++cell) {
        board += ",1";
    }
    return board;
}

// Four winning steps and the last board. The multiplier shows beside each winning step's title and after its ways,
// by the step and by whether a free game's spin has been played; a total gives no bet, not even a paid spin's.
TEST(TileTriumphHistory, StepsShowTheirMultiplierAndTotalsNoBet) {
    std::string cascade;
    for (int step = 0; step < 4; ++step) {
        cascade += Board() + "!" + std::to_string(step + 1) + "!84_3.5_1_7;";
    }
    cascade += Board() + "!5!;";
    struct Case {
        std::string mode;
        std::vector<std::string> badges;
    };
    const Case cases[] = {
        {"0_0_0", {"", "Multiple2", "Multiple3", "Multiple5", ""}},
        {"1_12_0", {"", "Multiple2", "Multiple3", "Multiple5", ""}},
        {"1_10_3", {"Multiple2", "Multiple4", "Multiple6", "Multiple10", ""}},
    };
    for (const Case& c : cases) {
        const HistoryRound round =
            tile_cascade::ReadRecord({.totalBet = 2, .result = cascade + c.mode, .bet = "2"}, TriumphEdition());
        ASSERT_EQ(round.steps.size(), 5u);
        std::vector<std::string> titles;
        std::vector<std::string> lines;
        for (const HistoryStep& step : round.steps) {
            titles.push_back(step.badge);
            lines.push_back(step.lines.empty() || step.lines[0].badges.empty() ? "" : step.lines[0].badges[0]);
        }
        EXPECT_EQ(titles, c.badges) << c.mode;
        EXPECT_EQ(lines, c.badges) << c.mode;
        EXPECT_EQ(round.steps[0].lines[0].label.Str(), "X 4  NUM = 1");
        EXPECT_EQ(round.steps[0].total->bet, 0) << c.mode;
        EXPECT_EQ(round.steps[4].title.Str(), "R-4");
        EXPECT_THAT(round.steps[4].lines, testing::IsEmpty());
    }
}

class TileTriumphHistoryWindow : public HistoryWindowTest {};

TEST_F(TileTriumphHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("TileTriumph");
}

TEST_F(TileTriumphHistoryWindow, APageTurnKeepsItsPage) {
    SignIn();
    Enter("TileTriumph");
    Play();
    ExpectAPageTurnKeepsItsPage(GameKind::TileTriumph);
}

}  // namespace
}  // namespace gh::tile_triumph
