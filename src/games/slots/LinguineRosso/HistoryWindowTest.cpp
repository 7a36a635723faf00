// The records window as this game takes it from the shared one.
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class LinguineRossoHistoryWindow : public ClientTest {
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
    Server().account().history[GameKind::LinguineRosso].clear();
    Tap("MenuButton");
    Tap("HistoryButton");
    EXPECT_EQ(TextOf("HistoryNotice"), "");
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    Search();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(TextOf("HistoryNotice"), "");
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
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

}  // namespace
}  // namespace gh
