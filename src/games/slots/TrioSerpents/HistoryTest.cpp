#include <gtest/gtest.h>

#include "games/slots/TrioSerpents/Manager.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::trio_serpents {
namespace {

struct Shown {
    std::string sprite;
    int lift;
};

// Each reel is written top to bottom; D is a dragon, N another symbol.
TEST(TrioSerpentsHistory, AReelShowsTheDragonsItCutsThrough) {
    struct Case {
        std::array<int, 3> reel;
        std::array<Shown, 3> cells;
    };
    const Case cases[] = {
        {{Dragon_G, Drum, Drum}, {{{"Symbol7_Tall", 2}, {"Symbol5", 0}, {"Symbol5", 0}}}},           // D N N
        {{Dragon_B, Dragon_Y, Drum}, {{{"Symbol8_Tall", 1}, {"", 0}, {"Symbol5", 0}}}},              // D D N
        {{Dragon_Y, Dragon_G, Dragon_B}, {{{"Symbol9_Tall", 0}, {"", 0}, {"", 0}}}},                 // D D D
        {{Drum, Dragon_G, Dragon_Y}, {{{"Symbol5", 0}, {"Symbol7_Tall", 0}, {"", 0}}}},              // N D D
        {{Drum, Drum, Dragon_B}, {{{"Symbol5", 0}, {"Symbol5", 0}, {"Symbol8_Tall", 0}}}},           // N N D
        {{Dragon_G, Drum, Dragon_Y}, {{{"Symbol7_Tall", 2}, {"Symbol5", 0}, {"Symbol9_Tall", 0}}}},  // D N D
        {{Drum, Dragon_G, Drum}, {{{"Symbol5", 0}, {"", 0}, {"Symbol5", 0}}}},                       // N D N
    };
    for (const Case& test : cases) {
        const std::string cells = fmt::format("{},{},{},1,1,1,2,2,2", test.reel[0], test.reel[1], test.reel[2]);
        const HistoryBoard board = ReadRecord({.result = cells + ";;;"}).steps.at(0).board;
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(fmt::format("{} row {}", cells, row));
            EXPECT_EQ(board.cells[row].sprite, test.cells[row].sprite);
            EXPECT_EQ(board.cells[row].lift, test.cells[row].lift);
            EXPECT_EQ(board.cells[row].clipped, !test.cells[row].sprite.empty() && IsDragon(test.reel[row]));
        }
        EXPECT_EQ(board.cells[3].sprite, "Symbol1") << "the reels without dragons as they are";
    }
}

TEST(TrioSerpentsHistory, ALineWritesItsOddsAsTheWindowWritesAmountsAndThreeDragonsTakeItsBet) {
    const HistoryStep spin =
        ReadRecord({.result = "2,2,2,3,3,3,4,4,4;1_2_40_20,2_3_60_30_7_8_9,3_4_0_0,4_2_10_5_0_0_9,5_2_10_5_7_8_0;0;0_0",
                    .betLevel = "5"})
            .steps.at(0);
    ASSERT_EQ(spin.lines.size(), 5u);
    EXPECT_EQ(spin.lines[3].bet, std::nullopt) << "the third dragon alone takes the bet";
    EXPECT_EQ(spin.lines[4].bet, 5) << "two dragons leave it";
    EXPECT_EQ(spin.lines[0].odds, UserInterfaceInfo().HistoryConvertRatioForText(20));
    EXPECT_EQ(spin.lines[2].odds, "-");
    EXPECT_EQ(spin.lines[0].bet, 5);
    EXPECT_EQ(spin.lines[1].bet, std::nullopt) << "three dragons write \"-\" for the bet";
    EXPECT_EQ(spin.lines[1].badges.size(), 3u);
}

// The straight win and the jackpot each get a row unless the first part of their field is empty or "0".
TEST(TrioSerpentsHistory, TheStraightAndTheJackpotHaveARowUnlessTheirFieldReadsZero) {
    struct Case {
        std::string_view straight, jackpot;
        std::vector<double> wins;
    };
    const Case cases[] = {
        {"0", "0_0", {}}, {"", "", {}}, {"12.5", "0_30", {12.5}}, {"0", "2_30", {30}}, {"0.00", "1_0", {0, 0}},
    };
    for (const Case& test : cases) {
        const std::string result = fmt::format("2,2,2,3,3,3,4,4,4;;{};{}", test.straight, test.jackpot);
        std::vector<double> wins;
        const HistoryRound round = ReadRecord({.result = result});
        for (const HistoryLine& line : round.steps.at(0).lines) wins.push_back(*line.win);
        EXPECT_EQ(wins, test.wins) << result;
    }
}

}  // namespace
}  // namespace gh::trio_serpents

namespace gh::trio_serpents {
namespace {

class TrioSerpentsHistoryDetail : public HistoryWindowTest {};

// Each dragon of a line keeps its own place under the line's picture, the first on the left, and the picture rises over
// them only when the line's first dragon is there.
TEST_F(TrioSerpentsHistoryDetail, ALinesPictureRisesOnlyOverItsFirstDragon) {
    SignIn();
    Enter("TrioSerpents");
    Deal("lose");
    Play();
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::TrioSerpents];
    ASSERT_FALSE(records.empty());
    records.back().Result = "2,2,2,3,3,3,4,4,4;1_2_40_20,2_3_60_30_7,3_4_10_5_0_8,4_2_10_5_7_0_9;0;0_0";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    struct Case {
        int line;
        float pictureY;
        std::vector<std::pair<std::string, int>> badges;  // and their places from the left
    };
    const Case cases[] = {
        {0, 0, {}}, {1, 12, {{"Symbol7", 0}}}, {2, 0, {{"Symbol8", 1}}}, {3, 12, {{"Symbol7", 0}, {"Symbol9", 2}}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("line {}", test.line));
        const Node& row = WaitFor(fmt::format("HistoryLine{}", test.line));
        const Node* picture = row.FindChild(fmt::format("PayLine{}", test.line + 1));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->position.y, test.pictureY);
        for (const auto& [badge, place] : test.badges) {
            const Node* shown = row.FindChild(badge);
            ASSERT_NE(shown, nullptr) << badge;
            EXPECT_FLOAT_EQ(shown->position.x, picture->position.x + static_cast<float>(place - 1) * shown->size.x)
                << badge;
        }
    }
}

}  // namespace
}  // namespace gh::trio_serpents
