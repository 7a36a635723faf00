// The records windows of the slots whose records page through their screens or respins in three panels, as their
// players open them: the round in play, a busy server, closing while a query is out, the marks and the page size.
#include <gmock/gmock.h>

#include "engine/widgets/ScrollView.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

struct Window {
    GameKind game;
};

const Window kWindows[] = {{GameKind::DuchessBloom}, {GameKind::ShireOutlaw}, {GameKind::SilkWarrior}};

using PanelRecordWindow = GameRecordWindowTest<Window>;

// The rows stand 125 apart, and the record held back takes 70 of its row off the list.
TEST_P(PanelRecordWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().game);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Get<ScrollView>().content->size.y, 9 * 125 + 55);
}

TEST_P(PanelRecordWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GetParam().game);
}

TEST_P(PanelRecordWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GetParam().game);
}

// A page size chosen while a query is out is the one its reply is drawn at, and the pages then turn at it.
TEST_P(PanelRecordWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam().game, 125);
}

INSTANTIATE_TEST_SUITE_P(Games, PanelRecordWindow, testing::ValuesIn(PanelRecordWindow::Built(kWindows)),
                         PanelRecordWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PanelRecordWindow);

class PanelRecordWindowClosing : public HistoryWindowTest, public testing::WithParamInterface<Window> {};

TEST_P(PanelRecordWindowClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy(std::string(EnumName(GetParam().game)));
}

INSTANTIATE_TEST_SUITE_P(Games, PanelRecordWindowClosing, testing::ValuesIn(PanelRecordWindow::Built(kWindows)),
                         PanelRecordWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PanelRecordWindowClosing);

}  // namespace
}  // namespace gh
