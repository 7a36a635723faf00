// The record page of this game, as its players see it.
#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

const std::string kCells = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6";

class MaltPavilionHistoryWindow : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("MaltPavilion");
        Deal("doubled-line");
        Play();
    }

    std::vector<UserGameAccountData>& Records() { return Server().account().history[GameKind::MaltPavilion]; }
    void Search() {
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
        Tap("HistorySearchButton");
        Wait(0.2);
    }
    static bool HasArrow(int row) {
        return Sight::Find(fmt::format("HistoryRow{}/result/Side/Marks/Noted/NoteIcon", row)) != nullptr;
    }
};

// The lines' bets and every win are in the player's money; the total row's bet is the list's, read back as a plain
// number.
TEST_F(MaltPavilionHistoryWindow, TheTotalRowsBetIsTheListsAsAPlainNumber) {
    UserInterfaceInfo().History_MoneyRate = 2;
    UserGameAccountData& record = Records().front();
    record.Result = kCells + ";3_5_15_1.5,17_2_20_2;;";
    record.PlayInfo = "0.5;30;0";
    record.TotalBet = 1234.5;
    Search();
    Tap("HistoryRow0");
    ASSERT_EQ(HistoryText(1234.5), "617.25") << "the money must read otherwise for the test to tell";
    EXPECT_EQ(TextOf("HistoryTotal/Bet"), "617.25");
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(3.5));
    EXPECT_EQ(TextOf("HistoryLine0/Bet"), HistoryText(0.5));
}

// The detail's free boards are covered as the record's count of open boards says; a count other than 1 to 4 covers
// none, and never keeps the covers of the record looked at before.
TEST_F(MaltPavilionHistoryWindow, AFreeRoundsBoardsAreCoveredByItsOwnCountAlone) {
    Search();
    const auto covered = [this](const std::string& free) {
        Records().front().Result = kCells + "#" + kCells + ";;;" + free;
        Tap("HistorySearchButton");
        Wait(0.2);
        Tap("HistoryRow0");
        std::vector<bool> closed;
        for (int board = 0; board < 4; ++board) {
            closed.push_back(Sight::Find(fmt::format("Board{}/Closed", board)) != nullptr);
        }
        Tap("HistoryDetailCloseButton");
        return closed;
    };
    EXPECT_EQ(covered("2_10_1"), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(covered("2_10_0"), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(covered("2_10_2"), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(covered("2_10_"), (std::vector<bool>{false, false, false, false}));
}

// A round that won writes its win in the list as the other amounts are written.
TEST_F(MaltPavilionHistoryWindow, TheListWritesAWinAsTheOtherAmounts) {
    UserGameAccountData& record = Records().front();
    record.Result = kCells + ";3_5_15_1.5;;";
    record.TotalWin = 1.5;
    Search();
    const Node* win = Sight::Find("HistoryRow0/win");
    const Node* bet = Sight::Find("HistoryRow0/bet");
    ASSERT_TRUE(win && bet);
    EXPECT_EQ(win->color, bet->color);
}

// A page longer than the list shows no marks for the rows out of view, at the top, the middle or the end; a titled
// free round has its arrow after the title, whether drawn on its boards or on the base reels, and a base round none.
TEST_F(MaltPavilionHistoryWindow, TheListHasNoScrollMarksAndAFreeRoundsTitleAnArrow) {
    Records().resize(20, Records().front());
    auto newest = Records().rbegin();  // the page starts with the newest
    newest[0].Result = kCells + "#" + kCells + ";;;2_10_2";
    newest[1].Result = kCells + ";;;";
    newest[2].Result = kCells + ";;;1_0_1";
    Search();
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 20);
    EXPECT_TRUE(HasArrow(0));
    EXPECT_FALSE(HasArrow(1));
    EXPECT_TRUE(HasArrow(2));
    EXPECT_EQ(TextOf("HistoryRow0/result/Side/Marks/Noted/Note"), "2-10");
    for (int drag = 0; drag < 6; ++drag) {
        EXPECT_TRUE(Sight::FindAll("MoreAbove").empty() && Sight::FindAll("MoreBelow").empty()) << "drag " << drag;
        Drag({0, -250}, {0, 100});
    }
}

}  // namespace
}  // namespace gh
