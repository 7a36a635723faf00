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

}  // namespace
}  // namespace gh
