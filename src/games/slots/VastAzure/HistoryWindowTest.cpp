// VastAzure's records window as its players open it.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class VastAzureRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("VastAzure");
    }

    void Search(const std::string& result) {
        Records(GameKind::VastAzure, 1).front().Result = result;
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
    }
};

// A free game's counters stand over the list's board, which keeps the place, the size and the plate of a plain
// round's board.
TEST_F(VastAzureRecords, TheFreeGamesCountersLeaveTheBoardAsItIs) {
    constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,13,13,1";
    const auto board = [] { return Scenes::FindNode("HistoryRow0/result/Thumbnail/Board"); };
    const auto place = [] { return Scenes::FindNode("HistoryRow0/result/Thumbnail")->position; };
    Search(fmt::format("{};;;", kCells));
    ASSERT_NE(board(), nullptr);
    const Vec3 plainAt = place();
    const Vec2 plainSize = board()->size;
    const Color plainPlate = board()->color;
    Tap("HistoryCloseButton");
    Search(fmt::format("{};;;3_10", kCells));
    EXPECT_EQ(TextOf("HistoryRow0/result/Note"), "(3-10)");
    const Node& note = *Scenes::FindNode("HistoryRow0/result/Note");
    EXPECT_GE(note.position.y - note.size.y / 2, place().y + board()->size.y / 2) << "over the board";
    EXPECT_FLOAT_EQ(place().x, plainAt.x);
    EXPECT_FLOAT_EQ(place().y, plainAt.y);
    EXPECT_FLOAT_EQ(board()->size.x, plainSize.x);
    EXPECT_FLOAT_EQ(board()->size.y, plainSize.y);
    EXPECT_EQ(board()->color, plainPlate);
}

}  // namespace
}  // namespace gh
