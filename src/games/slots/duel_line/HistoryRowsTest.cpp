// A free spin's row in the three games' records list.
#include <gtest/gtest.h>

#include "engine/Scenes.h"
#include "games/slots/duel_line/DuelLine.h"
#include "tests/support/ClientTest.h"

namespace gh::duel_line {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5;";
constexpr std::string_view kNoDuels = ";0,0,0,0,0,_0,0,0,0,0,_0,0,0,0,0,";

// A free spin's board stands higher on its row's one plate in FrontierGulch3H and FrontierGulch3; ShadowBlade changes
// its plate instead, and an ordinary spin keeps the board where the list puts it.
class DuelHistoryRows : public ClientTest {
protected:
    void SetUp() override { SignIn(); }
};

TEST_F(DuelHistoryRows, AFreeSpinsBoardStandsHigherWhereTheGameHasOnePlate) {
    struct Case {
        DuelEdition edition;
        std::string_view freeGame;
        std::optional<float> lift;
    };
    for (const Case& c :
         {Case{DuelEdition::FrontierGulch3H, "1_3_10", 11.7f}, Case{DuelEdition::FrontierGulch3, "1_3_10", 10.7f},
          Case{DuelEdition::ShadowBlade, "1_3_10", std::nullopt},
          Case{DuelEdition::FrontierGulch3H, "", std::nullopt}}) {
        const HistoryRow row{.result = fmt::format("{};{}{}", kCells, c.freeGame, kNoDuels)};
        HistoryRound round = ReadRecord(row, c.edition == DuelEdition::ShadowBlade);
        LiftFreeThumbnail(c.edition, row, round);
        ASSERT_EQ(static_cast<bool>(round.thumbnail), c.lift.has_value()) << static_cast<int>(c.edition) << c.freeGame;
        if (!c.lift) continue;
        Node& area = AddNode(Scenes::Root(), "Area", {}, {146, 98});
        round.thumbnail(area);
        const Node& board = area.Child("FreeSpinBoard");
        EXPECT_FLOAT_EQ(board.position.y, *c.lift);
        EXPECT_EQ(board.size, area.size);
        EXPECT_EQ(board.ChildCount(), 1) << "the board on its ordinary plate";
        area.Destroy();
    }
}

}  // namespace
}  // namespace gh::duel_line
