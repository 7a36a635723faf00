// The detail of a record with wheel boards, as its players see it.
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/history/SnapPager.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class StrongroomHistoryWindow : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Strongroom");
        Deal("bonus-x3");
        Play();
        Deal("lose");
        Play();
    }
};

// The main board and the wheel's lie side by side with no count of them; an arrow brings the next in a quarter of a
// second, easing in, and at the right end only the arrow back shows.
TEST_F(StrongroomHistoryWindow, TheBoardsSnapSideBySideInAQuarterOfASecond) {
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow1");
    const SnapPager* pager = Scenes::Find<SnapPager>(true);
    ASSERT_NE(pager, nullptr);
    ASSERT_EQ(pager->Pages(), 2);
    EXPECT_EQ(Sight::Find("HistoryStepText"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
    Tap("HistoryNextStep");
    Wait(0.15);
    EXPECT_GT(pager->NormalizedPosition().x, 0.2f);
    EXPECT_LT(pager->NormalizedPosition().x, 0.99f);
    Wait(0.15);
    EXPECT_FLOAT_EQ(pager->NormalizedPosition().x, 1);
    EXPECT_NE(Sight::Find("HistoryPreviousStep"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryNextStep"), nullptr);
}

}  // namespace
}  // namespace gh
