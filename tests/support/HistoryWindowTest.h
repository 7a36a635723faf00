// The fixture for tests of a game's records window as the player opens it, through the game's own menu.
#pragma once
#include <string>

#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "lobby/HistoryPage.h"
#include "tests/support/ClientTest.h"

namespace gh {

class HistoryWindowTest : public ClientTest {
protected:
    void OpenTheRecords() {
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
    }

    // Before the first search, and for a period without rounds, the list stands empty, without a word, at 0/0.
    void ExpectAnEmptyListStandsWithoutAWord(GameKind game) {
        Server().account().history[game].clear();
        OpenTheRecords();
        EXPECT_EQ(TextOf("HistoryNotice"), "");
        EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        EXPECT_EQ(TextOf("HistoryNotice"), "");
        EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    }

    // For a window that stays busy through its closing: closed while a query is out and opened again, it stays busy
    // for the rest of the query's five seconds, which count only while it is open, then says that the server is busy
    // and searches again; the late reply draws nothing.
    void ExpectAQueryOutAsTheWindowClosesKeepsItBusy(const std::string& game) {
        SignIn();
        Enter(game);
        Play();
        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(2);
        EXPECT_TRUE(Sys().IsLoadTipShown());
        Tap("HistoryCloseButton");
        EXPECT_FALSE(Sys().IsLoadTipShown());
        HistoryPage::Get().rows.resize(4);  // the reply comes after all
        HistoryPage::Get().getData = true;
        Wait(4);
        OpenTheRecords();
        const std::size_t asked = Server().Requests(OperationCode::GetUserAccountData).size();
        Tap("HistorySearchButton");
        Wait(2);
        EXPECT_EQ(Server().Requests(OperationCode::GetUserAccountData).size(), asked) << "still busy";
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        Wait(1.2);
        EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
    }
};

}  // namespace gh
