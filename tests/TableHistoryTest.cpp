// The records list of the lamp-ring tables and the races of six writes every amount alike: a round that won shows its
// win in the same white as its bet.
#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"
#include "tests/support/HistoryWindowTest.h"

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

// Rapidora's and QuirkyLemur's records: rows 70 apart over 20 more, a reply drawn at the page size chosen as it comes,
// and marks that count a reply which came while the window was closed as the former list.
class RaceAndRingHistory : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(std::string(EnumName(GetParam())));
    }
};

TEST_P(RaceAndRingHistory, TheRowsStandSeventyApartInAContentTwentyTaller) {
    ExpectRowsApartInAContentTallerBy(GetParam(), 70, 20);
}

TEST_P(RaceAndRingHistory, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam(), 70);
}

TEST_P(RaceAndRingHistory, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tables, RaceAndRingHistory,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Rapidora, GameKind::QuirkyLemur})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RaceAndRingHistory);

}  // namespace
}  // namespace gh
