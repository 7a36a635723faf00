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
