// The records window, as this game's player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class GalleryCaperRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("GalleryCaper");
    }
};

// The detail shows the spin alone: its row in the list gives the serial number and the time.
TEST_F(GalleryCaperRecords, TheDetailNamesNoRecord) {
    Records(GameKind::GalleryCaper, 1);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    ASSERT_NE(Sight::Find("HistoryDetail"), nullptr);
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

// The detail's rows, a line's, the rubies' and the total's, are 112 high.
TEST_F(GalleryCaperRecords, TheDetailsRowsStand112High) {
    Records(GameKind::GalleryCaper, 1).front().Result =
        "11,1,2,3,4,11,5,6,7,8,9,10,1,2,3,4,5,6,7,8;250,0,0,0,0,15,0,0,0,0,0,0,0,0,0,0,0,0,0,0_265_66.25;0;1_13_5_5;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    const Node* detail = Scenes::FindNode("HistoryDetail");
    ASSERT_NE(detail, nullptr);
    for (const char* row : {"HistoryLine0", "HistoryLine1", "HistoryTotal"}) {
        const Node* line = detail->FindDescendant(row, false);
        ASSERT_NE(line, nullptr) << row;
        EXPECT_FLOAT_EQ(line->size.y, 112) << row;
    }
}

// A main-game spin's board sits 10 lower in its row than a free spin's, which stands in the middle.
TEST_F(GalleryCaperRecords, AMainGameSpinsBoardSitsLowerInItsRow) {
    constexpr std::string_view kCells = "11,1,2,3,4,11,5,6,7,8,9,10,1,2,3,4,5,6,7,8";
    const std::string rubies = "250,0,0,0,0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0_0_0";
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free ? "a free spin" : "a main-game spin");
        Records(GameKind::GalleryCaper, 1).front().Result =
            fmt::format("{};{};0;;{}", kCells, rubies, free ? "1_3_10" : "");
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0/result/Thumbnail")->position.y, free ? 0 : -10);
        Tap("HistoryCloseButton");
    }
}

}  // namespace
}  // namespace gh
