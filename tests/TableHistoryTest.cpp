// The records list of the lamp-ring tables and the races of six writes every amount alike: a round that won shows its
// win in the same white as its bet.
#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class TableHistory : public ClientTest, public testing::WithParamInterface<GameKind> {};

TEST_P(TableHistory, AWonRoundsWinIsWrittenAsTheOtherAmounts) {
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    Deal("win");
    Play();
    ASSERT_GT(Server().account().lastWin, 0);
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    PlayFor(0.5);
    const Node& win = WaitFor("HistoryRow0/win");
    EXPECT_EQ(Sight::TextOf(win), HistoryText(Server().account().lastWin));
    EXPECT_EQ(win.color, WaitFor("HistoryRow0/bet").color);
    EXPECT_EQ(win.color, kWhite);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableHistory,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Corvane, GameKind::MightyNugget,
                                                            GameKind::Motrix3D, GameKind::Rapidora,
                                                            GameKind::QuirkyLemur})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TableHistory);

}  // namespace
}  // namespace gh
