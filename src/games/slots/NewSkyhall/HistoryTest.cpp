/*
 * Feeds hand-written record strings to ReadRecord and checks what the history window gets: line
 * labels, a bought round's note and total, and its raised plate. The first two tests look at the
 * returned round alone. The last runs in the game's scene after signing in, since it draws
 * thumbnails into nodes and compares their positions.
 */
#include "games/slots/NewSkyhall/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"
#include "engine/Scenes.h"
#include "tests/support/ClientTest.h"

namespace gh::new_skyhall {
namespace {

// Eighteen cells, three for each of the six reels.
constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,1,2,3,4";

// The rest starts at the line wins, the field after the cells. The default total is twelve lines
// at a bet of 0.1.
HistoryRound Read(std::string_view rest, double totalBet = 1.2) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, rest), .bet = "0.1"});
}

TEST(NewSkyhallHistory, EveryRowShowsTheGridsFactorAndAChainItsLength) {
    // Lines are read before the chain, so the chain is entry 2. Its length is not in the record:
    // the odds of 500 are looked up among the scatter's pays and give 6.
    const HistoryRound round = Read("1_0_50_15,3_0_5_1.5;0_500_180;3");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].label, Phrase("×3"));
    EXPECT_EQ(lines[2].label, Tr("nse.times", "X6", 3));
    EXPECT_EQ(lines[2].odds, "500");
    EXPECT_FALSE(lines[2].bet) << "a chain is priced at the total bet";

    EXPECT_TRUE(Read("1_0_50_5;;1").steps.at(0).lines.at(0).label.IsEmpty());
}

TEST(NewSkyhallHistory, ABoughtGamesFirstRoundIsTotalledAtTheBetItWasBoughtForIfItWon) {
    // The multiple turns the price back into a bet, 72 / 60 = 1.2. It belongs to the shared room,
    // so the old value is put back at the end.
    const int multiple = std::exchange(Room().IndepGameBetMulti, 60);
    const HistoryRound first = Read("1_0_50_5;;1;1_8", 72);
    EXPECT_EQ(first.note, "(8-1)");
    EXPECT_TRUE(first.free);
    ASSERT_TRUE(first.steps.at(0).total);
    EXPECT_EQ(first.steps.at(0).total->bet, 72 / 60.0);
    EXPECT_TRUE(first.marks.empty()) << "the row carries no mark of a purchase";

    const HistoryRound lost = Read(";;1;1_8", 72);
    EXPECT_TRUE(lost.marks.empty());
    EXPECT_FALSE(lost.steps.at(0).total) << "without a win no total row";

    // Round 4 of 8 is not the first, so ReadRecord does not total it as a purchase.
    const HistoryRound later = Read("1_0_50_5;;1;4_8", 0);
    EXPECT_EQ(later.note, "(8-4)");
    EXPECT_FALSE(later.steps.at(0).total) << "the other rounds are totalled as they were played";
    Room().IndepGameBetMulti = multiple;
}

class NewSkyhallHistoryList : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("NewSkyhall");
    }
};

// In the list a bought game's round stands on its free plate raised by 10, its cells where they would be without it;
// any other round is drawn as usual.
TEST_F(NewSkyhallHistoryList, ABoughtGamesRoundStandsOnARaisedPlate) {
    EXPECT_FALSE(Read("1_0_50_5;;1").thumbnail);
    const HistoryRound bought = Read("1_0_50_5;;1;4_8");
    ASSERT_TRUE(bought.thumbnail);
    // Both areas have the same size and place, so a difference between them comes from the raise.
    Node& raised = AddNode(Scenes::Root(), "Raised", {}, {146, 98});
    bought.thumbnail(raised);
    Node& usual = AddNode(Scenes::Root(), "Usual", {}, {146, 98});
    DrawHistoryBoard(usual, bought.steps.at(0).board, true);
    const Node& plate = raised.Child("Board");
    const Node& flat = usual.Child("Board");
    EXPECT_FLOAT_EQ(plate.position.y, flat.position.y + 10);
    EXPECT_EQ(plate.color, flat.color) << "the free game's plate";
    ASSERT_EQ(plate.ChildCount(), flat.ChildCount());
    // With no cells the loop below would pass without comparing anything.
    ASSERT_GT(plate.ChildCount(), 0);
    for (int cell = 0; cell < plate.ChildCount(); ++cell) {
        // A cell's position is relative to its plate, so the plate's 10 up and the cell's 10 down
        // cancel out.
        EXPECT_FLOAT_EQ(plate.position.y + plate.Child(cell).position.y, flat.position.y + flat.Child(cell).position.y);
    }
}

}  // namespace
}  // namespace gh::new_skyhall
