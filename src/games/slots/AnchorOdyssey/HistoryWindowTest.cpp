// The record page of this game, as its players see it.
#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class AnchorOdysseyHistoryWindow : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AnchorOdyssey");
        Play();
    }
};

// A line the wild took part in has the wild's mark and "X2" beside its picture, since the wild doubles it; a line has
// no caption.
TEST_F(AnchorOdysseyHistoryWindow, AWildLineReadsTheWildsDoubling) {
    UserGameAccountData& record = Server().account().history[GameKind::AnchorOdyssey].back();
    record.Result = "1,2,3,4,5,6,7,8,9,10,11,12,13,1,2;3_0_5_5_1,2_0_2_1_0;;";
    if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryLine0/Award"), "X2");
    EXPECT_NE(Sight::Find("HistoryLine0/Symbol12"), nullptr) << "the wild's mark";
    EXPECT_EQ(TextOf("HistoryLine1/Award"), "");
}

}  // namespace
}  // namespace gh
