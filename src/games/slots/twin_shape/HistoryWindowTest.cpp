// A free spin's counters as the history window writes them: CanopyCarnival's list leaves out the brackets that its
// detail and both of FistForm's pages keep.
#include "devtools/drive/Sight.h"
#include "games/history/GameHistory.h"
#include "rooms/GameDescriptor.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class TwinShapeHistoryWindow : public ClientTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
        Deal("wild-double");
        Play();
    }

    // The played round's record, with this result text in place of its own, in the list.
    void Search(const std::string& result) {
        Server().account().history[GetParam()].front().Result = result;
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
        Tap("HistorySearchButton");
        Wait(0.2);
    }
};

TEST_P(TwinShapeHistoryWindow, TheListAndTheDetailWriteTheFreeSpinCountersEachTheirWay) {
    Search("1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,;;1_13_3_0.3,;;;8_3");
    const bool bare = GetParam() == GameKind::CanopyCarnival;
    EXPECT_EQ(TextOf("HistoryRow0/result/Side/Marks/Note"), bare ? "8-3" : "(8-3)");
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("Page/Above/Marks/Note"), "(8-3)");
}

INSTANTIATE_TEST_SUITE_P(Built, TwinShapeHistoryWindow,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::FistForm, GameKind::CanopyCarnival})),
                         [](const auto& kind) { return EnumName(kind.param); });

}  // namespace
}  // namespace gh
