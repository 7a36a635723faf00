#include "engine/Scenes.h"
#include "games/slots/VastAzure/Manager.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::vast_azure {
namespace {

class VastAzureRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("VastAzure");
    }

    static VastAzure_QvGM_Test& Slot() { return *Scenes::Find<VastAzure_QvGM_Test>(); }
    int SpinsShown() { return std::stoi(TextOf("FreeSpinsLeft")); }
};

// The server counts the 15 new games with the spin that wins them; the box tells of them when their message closes.
TEST_F(VastAzureRound, ARetriggerSpinShowsFifteenGamesFewerUntilItsMessageCloses) {
    Deal("retrigger");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    const int total = Round().FreeGameRoundTotal;
    PlayUntil("the retrigger", [total] { return Round().FreeGameRoundTotal > total; });
    PlayUntil("its score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(Round().FreeGameRoundTotal, total + kRetriggerSpins);
    EXPECT_EQ(SpinsShown(), total - Round().FreeGameRound);
    PlayUntil("its message", [] { return Scenes::FindNode("BannerRoot") != nullptr; });
    WaitUntilGone("BannerRoot");
    EXPECT_EQ(SpinsShown(), total + kRetriggerSpins - Round().FreeGameRound);
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    ExpectCreditSettled();
}

// A win show leaves only the numbers of its winning lines beside the reels; the next round brings back all that are
// played.
TEST_F(VastAzureRound, AWinShowKeepsOnlyTheNumbersOfItsWinningLines) {
    const auto shownMarks = [] {
        std::vector<int> lines;
        const Node& marks = *Scenes::FindNode("LineMarks");
        for (int index = 0; index < marks.ChildCount(); ++index) {
            if (marks.Child(index).ActiveSelf()) lines.push_back(index + 1);
        }
        return lines;
    };
    Deal("wild-line");
    Stake();
    PlayUntil("the win show", [] { return MainUser().ArtWinCredit() > 0; });
    std::vector<int> winning;
    for (const Win& win : Slot().outcome.wins) winning.push_back(win.line);
    std::ranges::sort(winning);
    ASSERT_FALSE(winning.empty());
    EXPECT_EQ(shownMarks(), winning);
    PlayOut();
    EXPECT_EQ(shownMarks(), winning) << "until the next round";
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(std::ssize(shownMarks()), MainUser().LineCount);
    PlayOut();
}

// 8 free games at x15 are the shells x5 and x8: the first pick opens the second of them.
TEST_F(VastAzureRound, TheFirstPickOpensTheSecondAwardAndTheTotalsRollUpToTheServers) {
    Deal("pick-multipliers");
    Stake();
    PlayUntil("the shells", [] { return static_cast<bool>(Slot().shells->WaitingItem()); });
    Tap("Pick3");
    PlayFor(1);
    EXPECT_EQ(TextOf("Pick3/Label"), "×8");
    Tap("Pick0");
    PlayFor(1);
    EXPECT_EQ(TextOf("Pick0/Label"), "×5");
    EXPECT_EQ(TextOf("ShellSpins"), "8");
    EXPECT_EQ(TextOf("ShellRate"), "×15");
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::vast_azure
