#include "games/history/SlotRecords.h"

#include "tests/support/CoreTest.h"

namespace gh {
namespace {

class SlotRecords : public CoreTest {};

// A pay line's row is its line's picture, with no caption beside it, then its odds, the record's line bet and its win.
TEST_F(SlotRecords, APayLineRowIsItsPictureAloneAtTheLineBet) {
    const Grid grid(5, 3);
    const LineTable lines = LinesFromRows(grid, {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}});
    const HistoryLine row = PayLineRow(grid, lines, 2, "15", {.bet = "0.2"}, 3);
    EXPECT_EQ(row.path, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(row.label.IsEmpty());
    EXPECT_EQ(row.odds, "15");
    EXPECT_EQ(row.bet, 0.2);
    EXPECT_EQ(row.win, 3);
}

// A free game listed at once under the newest record's number: its spins still to come are left out while it runs,
// and, where the game asks for it, only once its count of spins has come.
TEST_F(SlotRecords, AFreeGameListedAtOnceHidesTheSpinsStillToCome) {
    std::vector<HistoryRow> page(6, {.serialNO = "7"});
    page.back().serialNO = "6";
    struct Case {
        bool running;
        int total;
        bool knownTotal;
        std::vector<int> hidden;
    };
    const Case cases[] = {
        {true, 4, true, {1, 2}},  {true, 4, false, {1, 2}}, {true, 0, true, {}},
        {true, 0, false, {1, 2}}, {false, 4, true, {}},     {false, 4, false, {}},
    };
    for (const Case& c : cases) {
        Round().FreeGameAction = c.running;
        Round().FreeGameRoundTotal = c.total;
        Round().FreeGameRound = 2;
        std::vector<int> hidden;
        for (int index = 0; index < std::ssize(page); ++index) {
            if (IsUnplayedFreeSpin(page, index, c.knownTotal)) hidden.push_back(index);
        }
        EXPECT_EQ(hidden, c.hidden) << c.running << " " << c.total << " " << c.knownTotal;
    }
}

// Whether the free game runs is that of the moment the page was asked for, not of its reply's.
TEST_F(SlotRecords, TheWindowJudgesTheFreeGameAsThePageWasAskedFor) {
    std::vector<HistoryRow> page(4, {.serialNO = "7"});
    Round().FreeGameRoundTotal = 4;
    Round().FreeGameRound = 1;
    HistoryDescriptor history;
    HideUnplayedFreeSpins(history);
    Round().FreeGameAction = true;
    history.asking();
    Round().FreeGameAction = false;
    EXPECT_TRUE(history.hides(page, 2)) << "the free game ended after the page was asked for";
    EXPECT_FALSE(history.hides(page, 3));
    history.asking();
    Round().FreeGameAction = true;
    EXPECT_FALSE(history.hides(page, 1)) << "a free game began after the page was asked for";
}

}  // namespace
}  // namespace gh
