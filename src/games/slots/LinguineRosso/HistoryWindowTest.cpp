// The records window as this game takes it from the shared one.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "lobby/HistoryPage.h"

namespace gh {
namespace {

class LinguineRossoHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LinguineRosso");
    }

    void Search() {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
    static int Rows() { return Scenes::Find<GameHistory>(true)->RowCount(); }
};

// Before the first search and for a period without rounds the list stands empty, without a word, at 0/0.
TEST_F(LinguineRossoHistoryWindow, AnEmptyListStandsWithoutAWord) {
    ExpectAnEmptyListStandsWithoutAWord(GameKind::LinguineRosso);
}

// The close button then starts the list again.
TEST_F(LinguineRossoHistoryWindow, APageTurnKeepsItsPage) {
    Deal("lose");
    Play();
    ExpectAPageTurnKeepsItsPage(GameKind::LinguineRosso, false, true);
}

// A busy server frees the search at once, but its query's wait runs on: its five seconds out, the busy tip comes
// again, if the first has gone.
TEST_F(LinguineRossoHistoryWindow, ABusyServerLeavesTheWaitToItsClock) {
    Deal("lose");
    Play();
    Server().Fail(OperationCode::GetUserAccountData);
    Tap("MenuButton");
    Tap("HistoryButton");
    Search();
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
    EXPECT_FALSE(HistoryPage::Get().SearchType) << "the search is free again";
    Tap(Vec2{40, 40});  // a touch closes the tip
    Wait(0.2);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Wait(4.3);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Wait(0.4);
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
    Search();
    EXPECT_EQ(Rows(), 1);
}

// A round that won nothing shows its board over an empty table.
TEST_F(LinguineRossoHistoryWindow, ARoundThatWonNothingHasAnEmptyTable) {
    Deal("lose");
    Play();
    Tap("MenuButton");
    Tap("HistoryButton");
    Search();
    ASSERT_GE(Rows(), 1);
    Tap("HistoryRow0");
    EXPECT_NE(Sight::Find("HistoryLines"), nullptr);
    for (const char* row : {"HistoryLine0", "HistoryTotal", "NoWin"}) {
        EXPECT_EQ(Sight::Find(row), nullptr) << row;
    }
}

// A round under way, or a feature still being played, holds back the first record of every page, not of the first
// page alone.
TEST_F(LinguineRossoHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    Deal("lose");
    Play();
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::LinguineRosso];
    records.resize(120, records.front());
    int serial = std::ssize(records);
    for (UserGameAccountData& record : records) record.SerialNo = std::to_string(serial--);
    Tap("MenuButton");
    Tap("HistoryButton");
    for (bool* inPlay : {&UserInterfaceInfo().IsPlaying, &Round().FreeGameAction}) {
        *inPlay = false;
        Search();
        ASSERT_EQ(Rows(), 50);
        *inPlay = true;
        Tap("HistoryNextButton");
        Wait(0.2);
        EXPECT_EQ(TextOf("HistoryPageText"), "2/3");
        EXPECT_EQ(Rows(), 49);
        EXPECT_EQ(TextOf("HistoryRow0/serial"), "52");
        *inPlay = false;
    }
}

class LinguineRossoHistoryClosing : public HistoryWindowTest {};

TEST_F(LinguineRossoHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("LinguineRosso");
}

}  // namespace
}  // namespace gh
