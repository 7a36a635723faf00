// A record's row in the three games' records list.
#include <gtest/gtest.h>

#include "engine/Scenes.h"
#include "engine/widgets/Text.h"
#include "games/slots/duel_line/DuelLine.h"
#include "tests/support/ClientTest.h"

namespace gh::duel_line {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5;";
// Reel 1's duel went to the enemy's value 2.
constexpr std::string_view kOneDuel = ";0,2,0,0,0,_0,4,0,0,0,_0,2,0,0,0,";

class DuelHistoryRows : public ClientTest {
protected:
    void SetUp() override { SignIn(); }
};

// A row's bar shows no multiplier, which the detail writes; a free spin's board stands higher on its row's one plate
// in FrontierGulch3H and FrontierGulch3, while ShadowBlade changes its plate instead, and an ordinary spin's board
// stands where the list puts it.
TEST_F(DuelHistoryRows, TheListsBoardHasBarsWithoutMultipliersAndAFreeSpinStandsHigherOnOnePlate) {
    struct Case {
        DuelEdition edition;
        std::string_view freeGame;
        float lift;
    };
    for (const Case& c :
         {Case{DuelEdition::FrontierGulch3H, "1_3_10", 11.7f}, Case{DuelEdition::FrontierGulch3, "1_3_10", 10.7f},
          Case{DuelEdition::ShadowBlade, "1_3_10", 0}, Case{DuelEdition::FrontierGulch3H, "", 0},
          Case{DuelEdition::FrontierGulch3, "", 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(c.edition), c.freeGame));
        const HistoryRow row{.result = fmt::format("{};{}{}", kCells, c.freeGame, kOneDuel)};
        HistoryRound round = ReadRecord(row, c.edition);
        ListThumbnail(c.edition, row, round);
        ASSERT_TRUE(round.thumbnail);
        ASSERT_EQ(round.steps.at(0).board.covers.size(), 1u);
        EXPECT_EQ(round.steps.at(0).board.covers[0].text, "2*") << "the detail's bar";
        Node& area = AddNode(Scenes::Root(), "Area", {}, {146, 98});
        round.thumbnail(area);
        const Node& board = area.Child("ListBoard");
        EXPECT_FLOAT_EQ(board.position.y, c.lift);
        EXPECT_EQ(board.size, area.size);
        for (const Text* text : board.FindAllInChildren<Text>(true)) {
            EXPECT_EQ(text->GetText(), "");
        }
        area.Destroy();
    }
}

}  // namespace
}  // namespace gh::duel_line
